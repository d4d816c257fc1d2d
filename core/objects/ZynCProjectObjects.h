#pragma once

#include "ZynCBaseObject.h"

// School projects and their assessment criteria.

ZYN_CLIENT_CLASS(TZynCProject, TZynCBaseObject, 84);
ZYN_CLIENT_CLASS(TZynCProjectGroupTask, TZynCBaseObject, 85);
// Abstract: type code 0, not made by the factory.
ZYN_CLIENT_CLASS(TZynCProjectCriterionLink, TZynCBaseObject, 0);
ZYN_CLIENT_CLASS(TZynCReviewCriterionLink, TZynCProjectCriterionLink, 88);
ZYN_CLIENT_CLASS(TZynCEstimationCriterionLink, TZynCProjectCriterionLink, 89);
