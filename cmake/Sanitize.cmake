# ORVALLE_SANITIZE: a comma list of sanitizers the whole tree is built with,
# for example -DORVALLE_SANITIZE=address,undefined. Every target (the rules,
# the game library, the program, tests and benchmarks) gets the same flags,
# so no unchecked code sits between two checked calls. Undefined behaviour
# stops the run at the first report instead of printing and carrying on;
# LeakSanitizer comes with AddressSanitizer and reports at exit.
set(ORVALLE_SANITIZE "" CACHE STRING
    "Sanitizers to build with, comma separated (address, undefined, leak); empty for none")

if(ORVALLE_SANITIZE)
  string(REPLACE "," ";" _orvalle_sanitizers "${ORVALLE_SANITIZE}")
  foreach(_s IN LISTS _orvalle_sanitizers)
    if(NOT _s MATCHES "^(address|undefined|leak)$")
      message(FATAL_ERROR "ORVALLE_SANITIZE: unknown sanitizer '${_s}' (address, undefined, leak)")
    endif()
  endforeach()
  set(_orvalle_flags -fsanitize=${ORVALLE_SANITIZE} -fno-omit-frame-pointer)
  if("undefined" IN_LIST _orvalle_sanitizers)
    list(APPEND _orvalle_flags -fno-sanitize-recover=undefined)
  endif()
  add_compile_options(${_orvalle_flags})
  add_link_options(${_orvalle_flags})
  message(STATUS "Sanitizers: ${ORVALLE_SANITIZE}")
endif()
