// A header as the core must never hold one: the check below must refuse it.
#pragma once

#include <QString>
