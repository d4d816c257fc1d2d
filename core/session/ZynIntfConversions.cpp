#include "ZynIntfConversions.h"

bool IntfToVarnel(CORBA::Object_ptr Source, IVarnel_var& Target) { return IntfTo<IVarnel>(Source, Target); }
