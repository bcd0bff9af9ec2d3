# Writes the page's service worker (page/sw.js) into the built page, once every other file of
# the page is there: it keeps exactly those files, in a cache named by a digest of their
# content, so that each build whose files differ is kept anew.
#   cmake -DPAGE_DIR=build/web -DTEMPLATE=page/sw.js "-DFILES=index.html;page.js;..." -P this
foreach(name PAGE_DIR TEMPLATE FILES)
  if(NOT DEFINED ${name})
    message(FATAL_ERROR "${name} is not set")
  endif()
endforeach()
set(digests "")
set(VV_PAGE_FILES "'./'")
foreach(file IN LISTS FILES)
  file(SHA256 "${PAGE_DIR}/${file}" digest)
  string(APPEND digests "${file} ${digest}\n")
  string(APPEND VV_PAGE_FILES ", '${file}'")
endforeach()
string(SHA256 VV_PAGE_DIGEST "${digests}")
string(SUBSTRING "${VV_PAGE_DIGEST}" 0 16 VV_PAGE_DIGEST)
configure_file("${TEMPLATE}" "${PAGE_DIR}/sw.js" @ONLY)
