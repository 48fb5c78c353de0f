#pragma once
// The data operation of the connections to volumes: the class of the connection the user
// clicked finds its data dialog, which edits it together with the other selected connections
// of exactly that class. An accepted edit gives every edited connection a data-type id of its
// own, so that the case file no longer shares one data block among connections that now
// differ.
#include <vector>

class QWidget;
class TUnionADepositoBase;

// Whether the connection's class has a data dialog (every kind of connection has one).
bool TieneDialogoDatos(const TUnionADepositoBase* unionDeposito);

// Opens the dialog of the connection's class on it and on the connections of otras of that
// same class (those of other classes are left alone). True when accepted; false, with nothing
// shown, for a class without a dialog.
bool DefinirDatos(TUnionADepositoBase* unionDeposito, const std::vector<TUnionADepositoBase*>& otras,
                  QWidget* padre = nullptr);
