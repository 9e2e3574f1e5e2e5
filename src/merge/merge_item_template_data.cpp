/*
 * Reads merge data from a template; one without it is no error.
 */
#include "merge/merge_item_template_data.h"

#include "engine/scene/template.h"

namespace rm {

const MergeItemTemplateData* MergeItemTemplateData::Of(const Template& itemTemplate) {
    return itemTemplate.TryData<MergeItemTemplateData>();
}

}  // namespace rm
