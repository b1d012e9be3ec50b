'use strict';
// Whether a program's answer is of the build its address names: the
// address ends "?build=" and the SHA-256 digest of the program's bytes, in
// hexadecimal. The page carries this file (the build puts it after
// page.js) and the service worker imports it, so that both check alike.
async function isOfItsBuild(response, address) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  const hex = Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
  return hex === new URL(address).searchParams.get('build');
}
