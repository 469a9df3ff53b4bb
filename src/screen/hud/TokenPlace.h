// TokenPlace: where a copy of the token template sits in a HUD or in the give-up popup. Copies keep the
// board template's placement; in such a place the token goes to the middle, as large as the place
// allows at the token's own shape.
#pragma once

class TokenController;

class TokenPlace {
 public:
  static void Centre(TokenController& token);
};
