#pragma once

#include <omniORB4/CORBA.h>

// The server cannot be reached any more. With a call time-out the ORB reports a host that
// went away or fell silent as TRANSIENT, COMM_FAILURE or TIMEOUT; the pollers treat the
// three alike (as the keep-alive does).
inline bool ServerUnreachable(const CORBA::SystemException& Error) {
  return CORBA::TRANSIENT::_downcast(&Error) || CORBA::COMM_FAILURE::_downcast(&Error) ||
         CORBA::TIMEOUT::_downcast(&Error);
}
