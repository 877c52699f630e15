#pragma once

#include "model/ArmyRules.h"
#include "model/Records.h"
#include "model/Template.h"

#include <QImage>

#include <string>
#include <vector>

namespace evenmarch {

class Race;

// The first page of the units printed through the template in that order, as a picture width
// pixels wide in the page's proportions: the printing dialog shows one beside each shipped template.
QImage TemplatePicture(const Race& race, const std::vector<UnitRec>& units, PointsLimit limit,
    const std::vector<std::string>& order, const TemplateModel& model, int width);

} // namespace evenmarch
