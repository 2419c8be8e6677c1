#pragma once
// The title export: the pending titles of a company and a provider, the
// movements of their folders and the administrative titles written into
// one file, or into a title file ("J") and an administrative file ("K"),
// for the collection service provider. Each file takes the company's next
// control number. The numbers, the files and the lowered flags hold
// together: everything runs in one transaction, each file is written whole
// under a temporary name and takes its final name once the transaction is
// committed; a file that cannot be written spends no number and lowers no
// flag. Only the titles written into a file are lowered.
#include "case_intake/record/titulocobranca.h"
#include "platform/db/database.h"

#include <QDate>
#include <QStringList>
#include <functional>

namespace lavrix::case_intake {

struct PedidoExportacaoTitulos {
    QString convenio;
    EmpresaTitulo empresa;
    PrestadorServico prestador;
    QString arquivo;
    bool unicoArquivo = true;
    QDate geracao;
};

// The stages whose marks the screen shows as each one completes.
enum class EtapaExportacao { Titulos, Movimentacoes, CobrancaAdministrativa };

struct ResultadoExportacaoTitulos {
    enum class Tipo { Sucesso, Informacao, Aviso };
    Tipo tipo = Tipo::Informacao;
    QString mensagem;
    // The agreement number was missing: the focus goes to it.
    bool focaConvenio = false;
    // The files written, in writing order.
    QStringList arquivos;
};

// The file name of the two-file export: the letter before the first full
// stop of the file's name, or appended when it has none.
QString NomeArquivoTitulos(const QString& caminho, QChar letra);

ResultadoExportacaoTitulos ExportaTitulos(db::Database& db, const PedidoExportacaoTitulos& pedido,
                                          const std::function<void(EtapaExportacao)>& etapa = {});

} // namespace lavrix::case_intake
