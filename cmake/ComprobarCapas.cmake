# Run by ctest (cmake -P): compiles small probe files with the compile command of one library
# (read from compile_commands.json) and checks that the library sees what it may and nothing else.
#   FUENTE      a source file of the library, whose command is used
#   PERMITIDA   a header of the library's own folder: must build
#   PROHIBIDAS  headers of folders above it (and of window folders it may not see): must not be found
#   SIN_QT      ON for a headless library: a Qt header must not be found either

file(READ ${COMPILACIONES} json)
string(JSON n LENGTH ${json})
math(EXPR ultimo "${n} - 1")
set(orden)
foreach(i RANGE ${ultimo})
  string(JSON archivo GET ${json} ${i} file)
  if(archivo STREQUAL FUENTE)
    string(JSON orden GET ${json} ${i} command)
    string(JSON carpeta GET ${json} ${i} directory)
    break()
  endif()
endforeach()
if(NOT orden)
  message(FATAL_ERROR "no compile command for ${FUENTE}")
endif()

# The command without its output, its source and its dependency file, checking syntax only.
separate_arguments(partes UNIX_COMMAND "${orden}")
set(base)
set(saltar OFF)
foreach(p ${partes})
  if(saltar)
    set(saltar OFF)
  elseif(p STREQUAL "-o" OR p STREQUAL "-MF" OR p STREQUAL "-MT")
    set(saltar ON)
  elseif(p STREQUAL "-c" OR p STREQUAL "-MD" OR p STREQUAL FUENTE)
  else()
    list(APPEND base ${p})
  endif()
endforeach()
list(APPEND base -fsyntax-only)

file(MAKE_DIRECTORY ${SONDAS})
set(fallos 0)

function(sondear nombre texto debe_compilar)
  set(sonda ${SONDAS}/${nombre}.cpp)
  file(WRITE ${sonda} "${texto}\n")
  execute_process(COMMAND ${base} ${sonda} WORKING_DIRECTORY ${carpeta}
    RESULT_VARIABLE r ERROR_VARIABLE err OUTPUT_QUIET)
  if(debe_compilar AND NOT r EQUAL 0)
    message(SEND_ERROR "${texto} should build here:\n${err}")
  elseif(NOT debe_compilar AND r EQUAL 0)
    message(SEND_ERROR "${texto} builds here and must not")
  # g++ says "No such file or directory", clang "file not found".
  elseif(NOT debe_compilar AND NOT err MATCHES "No such file or directory|file not found")
    message(SEND_ERROR "${texto} fails here for another reason than its absence:\n${err}")
  else()
    message(STATUS "ok: ${texto}")
  endif()
endfunction()

sondear(propia "#include \"${PERMITIDA}\"" ON)
set(k 0)
foreach(h ${PROHIBIDAS})
  math(EXPR k "${k} + 1")
  sondear(prohibida${k} "#include \"${h}\"" OFF)
endforeach()
if(SIN_QT)
  sondear(qt "#include <QtCore/QString>" OFF)
endif()
