#pragma once

// The file names this process asks the file system about while a watch is
// on (each kind of stat, access, open, opendir, readlink, realpath): a
// name on a network mount that hangs would hang whoever asks. The test program's own definitions of those calls
// stand before the C library's and hand each on to it.

#include <string>
#include <vector>

class NameLookups {
 public:
  NameLookups();
  ~NameLookups();
  NameLookups(const NameLookups&) = delete;
  NameLookups& operator=(const NameLookups&) = delete;

  // Every name asked about so far that contains |part|.
  std::vector<std::string> Containing(const std::string& part) const;
};
