#pragma once
// "Exportar Fichas": the listed time sheets written as transfer records
// (one 2328-byte record each, in the list's order) into a file another
// installation imports, and afterwards, when asked, marked as charged under
// the export's batch code.
#include "billing/record/fichafaturamento.h"
#include "core/files/registrotransferencia.h"
#include "platform/money/currency.h"

#include <QDateTime>
#include <QFile>
#include <QList>
#include <QString>
#include <memory>
#include <vector>

namespace lavrix::billing {

// "EXP" and the moment as DDMMYYHHNNSS.
QString LoteExportacaoFichas(const QDateTime& agora);
// The record of one time sheet: the exporting user, the batch code, the
// observation in its six parts (cut beyond 1530) and the history cut to 255.
core::RegistroTransferencia RegistroExportacaoFicha(const FichaFaturamento& f, const QString& usuario, const QString& lote);

// The transfer file between "&Abrir" and "&Transferir".
// The texts of its question and refusal differ between the time-sheet and
// the expense export.
struct TextosArquivoTransferencia {
    QString perguntaApagar = QStringLiteral("O arquivo já existe e contém dados. Deseja apagar os dados?");
    QString sufixoFalha = QStringLiteral(" não pode ser aberto.");
};

class ArquivoTransferenciaFichas {
public:
    explicit ArquivoTransferenciaFichas(TextosArquivoTransferencia textos = {}) : m_textos(std::move(textos)) {}
    // An existing file is kept (the new records follow its own) unless the
    // user asks to empty it; a missing one is created. False, with the
    // message "Arquivo <caminho>" + the refusal's suffix, when it cannot be.
    bool abre(const QString& caminho);
    bool aberto() const { return m_arquivo && m_arquivo->isOpen(); }
    // Writes one record per time sheet and closes the file; a write error
    // closes it and throws (the records already written stay).
    void grava(const std::vector<FichaFaturamento>& fichas, const QString& usuario, const QString& lote);
    // The same for records already made.
    void gravaRegistros(const std::vector<core::RegistroTransferencia>& registros);

private:
    TextosArquivoTransferencia m_textos;
    std::unique_ptr<QFile> m_arquivo;
};

// What the credit entry of an export books: " das Fichas tempo numero(s) "
// with every number followed by a comma, the sum of the values and the last
// time sheet's client.
struct CreditoExportacao {
    QList<int> numeros;
    QString texto;
    Currency valor;
    QString cliente;
};
CreditoExportacao CreditoExportacaoFichas(const std::vector<FichaFaturamento>& fichas);

} // namespace lavrix::billing
