#pragma once

#include "engine/scene/builder.h"

namespace rm {

class PopUpChannelSO;
class Template;

/// The mailbox: a list of mails in a well, the words for an empty one, and the claim-all and delete-read buttons,
/// each with its greyed twin. A tap on a row opens `detail`; the delete button asks first with `confirm`.
void BuildMailboxPopUp(Builder root, PopUpChannelSO& channel, const Template& detail, const Template& confirm);
/// One mail opened: title, age, the text on a cream page, and its delete button.
void BuildMailboxDetailPopUp(Builder root, PopUpChannelSO& channel);
/// "Delete every mail you have read?", with no and yes.
void BuildMailboxDeleteAllConfirmPopUp(Builder root, PopUpChannelSO& channel);
/// A row of the list: the kind's icon, the title, the age, a red dot and the veil of a read mail.
void BuildMailRow(Builder root);

}  // namespace rm
