#pragma once
// Bradesco (237): nosso número of 11 digits with its modulo 11 base 7 digit
// over wallet and number, printed wallet "/" number "-" digit; the free
// field agency (4), wallet (2), nosso número (11), account (7), "0"; the
// CNAB 400 and CNAB 240 collection files.
#include "bankslips/rules/bancos/regrasbanco.h"

#include <QList>
#include <QStringList>
#include <memory>

namespace lavrix::bankslips {

std::unique_ptr<RegrasBanco> RegrasBradesco();

// The refusal of a Bradesco wallet that is empty or holds anything but
// digits, empty for a wallet that passes.
QString MensagemCarteiraBradesco(const QString& carteira);

// One message per title whose wallet Bradesco refuses; none for another
// bank's rules.
QStringList ValidaCarteiraBradesco(const RegrasBanco& regras, const QList<Titulo>& titulos);

} // namespace lavrix::bankslips
