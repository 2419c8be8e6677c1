#pragma once
// The statements of the slip PDF: the slips to print, as stored, and the
// business units that are their beneficiaries.
#include "bankslips/record/unidadecedente.h"
#include "platform/db/database.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

namespace lavrix::bankslips {

// One stored slip as the PDF prints it.
struct BoletoImpresso {
    int codigo = 0;
    int situacao = 0;
    QString conta;
    QString unidade;
    QDateTime vencimento;
    QDateTime emissao;
    QString numDoc;
    QString especieDoc;
    QString aceite;
    QString carteira;
    QString nossoNumero;
    Currency valorLiquido;
    QString codigoMora;
    Currency valorJuros;
    Currency valorDesconto;
    Currency valorAbatimento;
    QString nomeSacado;
    QString cpfCnpjSacado;
    QString enderecoSacado;
    QString numeroSacado;
    QString complementoSacado;
    QString bairroSacado;
    QString cidadeSacado;
    QString ufSacado;
    QString cepSacado;
    QString instrucao;
    QString localPagto;
    QString codigoPrConta;
};

// The slips of those ids, whatever their situation, by due date (then id).
QList<BoletoImpresso> LeBoletosImpressao(db::Database& db, const QList<int>& ids);
// The account of the slip (empty when there is none).
QString LeContaDoBoleto(db::Database& db, int boleto);

// The units of those codes that exist, by code.
QHash<QString, UnidadeCedente> LeUnidadesCedente(db::Database& db, const QStringList& codigos);

} // namespace lavrix::bankslips
