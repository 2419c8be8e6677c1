#pragma once
// The decisions of the three folder reports: the follow-up sheet's value,
// end and status texts and the seat line, the current process number of a
// movement's folder and the period line of the movements report, and the
// installation differences of the follow-up and the identifier-accounts
// report.
#include "case_utilities/data/relatoriospastasdados.h"

#include <QString>

namespace lavrix::case_utilities {

// The value label and the value shown: "Valor Estimado" with valorpcausa
// when it is above 0 (also when both are), else "Valor Fixo" with
// valorCausa when it is above 0, else "Valor Variavel" with 0.
struct ValorAcompanhamento {
    QString rotulo;
    Currency valor;
    bool variavel = false;
};
ValorAcompanhamento ValorDoAcompanhamento(const LinhaAcompanhamento& l);
// "Fim :" with an end date, else "Fim : Indeterminado".
QString RotuloFimAcompanhamento(const LinhaAcompanhamento& l);
// The contract status's text; empty without a contract or for an unknown status.
QString SituacaoContrato(int status);
// Endereco + ", B." + Bairro + " - " + Cidade + "," + Cep + " / " + UF.
QString SedeEmpresa(const LinhaAcompanhamento& l);

// Installation differences of the follow-up: Faldor and Corlan start with
// the folder relations ticked and the sector "01.", leave the movements
// out and print "-" for a variable value.
bool AcompanhamentoFaldorCorlan(const QString& perfil);
// "Classificação" in place of "Empreendimento" (QuillonSP, QuillonBH).
bool RotuloClassificacao(const QString& perfil);

// The third, else the second, else the first instance number.
QString NumeroProcessoAtual(const LinhaMovimento& l);
// "Período de: " + start + " à " + end with the date mode and a start date, else empty.
QString PeriodoMovimentos(bool usaData, const QString& inicio, const QString& fim);

// The identifier-accounts report's subtitle: "Listagem de Casos de Clientes"
// when the firm's name contains "Tobrin" in any case or the profile is
// Elbrin, else "Lista de contas identificadoras".
QString SubtituloRelCasos(const QString& nomeFirma, const QString& perfil);
// The "Ativo" column (Tobrin and Elbrin).
bool ColunaAtivoRelCasos(const QString& perfil);
// The "Somente ativos." option (Tobrin, Elbrin, Ulmo-BH and Ulmo-SP).
bool OpcaoAtivosRelCasos(const QString& perfil);

} // namespace lavrix::case_utilities
