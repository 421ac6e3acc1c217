# Writes lupdate's copy of one header (run with cmake -P; IN, OUT, and LOOKUP
# when the header is the one that declares T()).
#
# lupdate decides whether T() in namespace kuvot has a context by picking one
# of the included headers that open that namespace, in no fixed order. In its
# copies every header starts by including the lookup's header, whose copy
# declares the lookup's one fixed context, so the pick always ends there.
file(READ "${IN}" content)
if(LOOKUP)
  string(REPLACE "namespace kuvot {"
    "namespace kuvot {\nQ_DECLARE_TR_FUNCTIONS(KUVOT)" content "${content}")
else()
  set(content "#include \"core/text/Translate.h\"\n${content}")
endif()
file(WRITE "${OUT}" "${content}")
