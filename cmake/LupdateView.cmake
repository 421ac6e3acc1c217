# Writes lupdate's copy of one header (run with cmake -P; IN, OUT, and LOOKUP
# when the header is the one that declares T()).
#
# At run time T() looks every text up under one fixed context, wherever it is
# called from; lupdate has to file it under that context too, or the
# compiled catalogue would not find it.
# - lupdate decides whether T() in namespace kuvot has a context by picking
#   one of the included headers that open that namespace, in no fixed order.
#   In its copies every header starts by including the lookup's header, whose
#   copy declares the lookup's one fixed context, so the pick always ends
#   there.
# - Inside a class with Q_OBJECT, lupdate takes the class for the context. In
#   the copies such a class declares the lookup's context instead (the classes
#   call T(), never tr()).
file(READ "${IN}" content)
if(LOOKUP)
  string(REPLACE "namespace kuvot {"
    "namespace kuvot {\nQ_DECLARE_TR_FUNCTIONS(KUVOT)" content "${content}")
else()
  string(REPLACE "Q_OBJECT" "Q_DECLARE_TR_FUNCTIONS(KUVOT)" content "${content}")
  set(content "#include \"core/text/Translate.h\"\n${content}")
endif()
file(WRITE "${OUT}" "${content}")
