#pragma once

namespace korvath::Crowd {

/// For `bench SECONDS crowd COUNT`: the hero of the running round cannot be hurt, at least COUNT plain orcs are
/// alive on the road ahead of him (new ones drop in 4 to 16 units ahead), and his active spell is cast as soon as
/// it is ready, as the spell button would.
void Keep(int count);

}  // namespace korvath::Crowd
