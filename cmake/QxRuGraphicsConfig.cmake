# find_package(QxRuGraphics) gives the target QxRuGraphics::QxRuGraphics.
include("${CMAKE_CURRENT_LIST_DIR}/QxRuGraphicsTargets.cmake")

# A build that is neither Release nor Debug gets the first configuration listed. Make that the
# release DLL: the debug one does not load without the debug RoZoduri.
get_target_property(_qxru_configs QxRuGraphics::QxRuGraphics IMPORTED_CONFIGURATIONS)
list(SORT _qxru_configs ORDER DESCENDING)
set_property(TARGET QxRuGraphics::QxRuGraphics PROPERTY IMPORTED_CONFIGURATIONS ${_qxru_configs})
unset(_qxru_configs)
