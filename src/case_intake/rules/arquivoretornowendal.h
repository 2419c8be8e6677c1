#pragma once
// The paid-installment return file: 400-character records (header
// "02RETORNO02", one "102" detail per payment listed, trailer "9201"), the
// installment read from the receivable's note, the proposed file name and
// the generation that writes the file and marks exactly the listed
// payments exported, both or neither.
#include "case_intake/record/retornowendal.h"
#include "platform/db/database.h"

#include <QStringList>
#include <optional>

namespace lavrix::case_intake {

// "(3/12)" in the note: the installment "3" and the count "12".
struct ParcelaObs {
    QString numero;
    QString total;
};
ParcelaObs ParcelaDaObs(const QString& obs);

// "Arq" + ddmm + "-" + ddmm + "_" + business unit + ".ret".
QString NomeArquivoRetornoWendal(const PeriodoRetornoWendal& periodo, const QString& unidadeNegocio);

// The file's lines (without line ends), or the refusal text when a value
// does not fit its positions.
struct LinhasRetornoWendal {
    QStringList linhas;
    QString erro;
};
LinhasRetornoWendal MontaLinhasRetornoWendal(const ConfigRetornoWendal& cfg, const std::vector<ParcelaPagaWendal>& parcelas,
                                             const QDate& geracao);

struct ResultadoRetornoWendal {
    enum class Tipo { Aviso, Informacao, Erro, Sucesso };
    Tipo tipo = Tipo::Erro;
    QString mensagem;
};

// Writes the file (under a temporary name, renamed when the marks are
// written) and marks the listed payments, in one transaction.
ResultadoRetornoWendal GeraArquivoRetornoWendal(db::Database& db, const QString& caminho, const ConfigRetornoWendal& cfg,
                                                const std::vector<ParcelaPagaWendal>& parcelas, const QDate& geracao);

} // namespace lavrix::case_intake
