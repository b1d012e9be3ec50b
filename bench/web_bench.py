"""What the web page's benchmarks share: the test harness's modules within
reach, and their command line, [BUILD_WEB] [ROUNDS]."""
import __main__
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))


def arguments(default_rounds):
    """The web build's folder and how many rounds to run, from the command
    line; -h or --help prints what the benchmark measures and stops."""
    if sys.argv[1:2] in (["-h"], ["--help"]):
        print(__main__.__doc__.strip())
        sys.exit(0)
    folder = sys.argv[1] if len(sys.argv) > 1 else "build-web"
    rounds = int(sys.argv[2]) if len(sys.argv) > 2 else default_rounds
    if rounds < 1:
        sys.exit(f"bench/{os.path.basename(sys.argv[0])}: at least one round")
    return folder, rounds
