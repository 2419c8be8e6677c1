#pragma once
// The 500-character records of the title export file: the header "A2", the
// title and movement records "J", the administrative record "K" and the
// trailer "Z", with the field rules every record follows.
#include "case_intake/record/titulocobranca.h"

#include <QDate>
#include <QString>
#include <optional>

namespace lavrix::case_intake {

inline constexpr int kTamanhoRegistroTitulo = 500;

// A text in a field of that width: carriage returns dropped, line feeds made
// blanks, cut to the width or filled with `preenche` on the right (on the
// left when `direita`).
QString AddChar(const QString& texto, int largura, QChar preenche = QLatin1Char(' '), bool direita = false);
// ddmmyyyy, or eight blanks for no date.
QString DevolveData(const QDate& data);
// The amount rounded to two decimals, digits only with the two decimals
// implied, zero-filled on the left to the width; zeros for no amount.
QString DevolveValor(const std::optional<Currency>& valor, int largura);
// The number zero-filled on the left to the width.
QString DevolveNumero(qint64 numero, int largura);

// The file header.
struct CabecalhoTitulos {
    QString convenio;
    EmpresaTitulo empresa;
    PrestadorServico prestador;
    QDate geracao;
    int controle = 0;
};
QString RegistroCabecalhoTitulos(const CabecalhoTitulos& c);
QString RegistroTituloJ(const TituloExportacao& t, int numero);
QString RegistroMovimentoJ(const ProcessoTitulo& p, const MovimentoExportacao& m, int numero);
QString RegistroAdministrativoK(const TituloAdministrativo& t, int numero);
// The trailer: `numero` is also the file's record count.
QString RegistroTrailerZ(int numero);

} // namespace lavrix::case_intake
