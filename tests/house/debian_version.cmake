# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Vaxtorin Team
# Whether a Debian changelog's first line is of the upstream version VERSION, in any of the forms
# Debian gives a package of it: native (1.09), a Debian revision (1.09-1), a binNMU (1.09+b1), an
# NMU (1.09+nmu1), a backport (1.09~bpo12+1), a stable update (1.09+deb13u1), and their mixes. The
# upstream version ends where one of - + ~ starts Debian's part, so that 1.091 or 1.09.1 is another.
function(debian_version_agrees line version result)
  string(REPLACE "." "\\." version_pattern "${version}")
  if(line MATCHES "^vaxtorin \\(${version_pattern}([-+~][0-9A-Za-z.+~-]*)?\\) ")
    set(${result} TRUE PARENT_SCOPE)
  else()
    set(${result} FALSE PARENT_SCOPE)
  endif()
endfunction()
