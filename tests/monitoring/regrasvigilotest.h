#pragma once
// The monitoring rules' fixture: folders with their lawsuit instances, rules
// and members on either engine, and the synchroniser's stand-in.
#include "sincronizadorvigilo.h"
#include "vigilotest.h"

namespace lavrix::test {

// Unified numbers with right check digits: two of the São Paulo court, one
// of Rio de Janeiro's.
inline const QString kNumeroSP1 = QStringLiteral("0001234-13.2020.8.26.0100");
inline const QString kNumeroSP2 = QStringLiteral("0009999-60.2019.8.26.0050");
inline const QString kNumeroRJ = QStringLiteral("0005678-56.2021.8.19.0001");
// The first one with wrong check digits.
inline const QString kNumeroErrado = QStringLiteral("0001234-14.2020.8.26.0100");

struct InstanciaTeste {
    QString numero;
    QString instancia = QStringLiteral("1");
    QString uf = QStringLiteral("SP");
    bool atual = true;
};

class RegrasVigiloTest : public VigiloTest {
protected:
    void SetUp() override;
    // A folder of client C1 whose NumPrc1 is its current instance's number.
    void pasta(const QString& codigo, const QList<InstanciaTeste>& instancias);
    int regra(const QString& nome, const QString& dias = {});
    int conta(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }

    SincronizadorVigilo sincronizador() { return SincronizadorVigilo(db()); }
};

} // namespace lavrix::test
