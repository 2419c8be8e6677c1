/*
 * Runs the document migration from the user's confirmation to the closing message. The checks come
 * first, so a refusal or a missing setting ends the run before the work table exists. The table is
 * then filled from the database, the dialog gives the options and target directory, and the
 * records are read back from the table and migrated one by one through m_guarda, with their result
 * lines going to a text file.
 */
#include "documents/migracaodocumentosged.h"

#include "core/serviceregistry.h"
#include "core/session.h"
#include "documents/armazemged.h"
#include "documents/data/configuracaoged.h"
#include "documents/data/migracaoged.h"
#include "platform/ui/progressocancelavel.h"
#include "platform/ui/prompt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QWidget>

namespace lavrix::documents {

MigracaoDocumentosGedArmazem::MigracaoDocumentosGedArmazem(GuardaMigracaoGed guarda) : m_guarda(std::move(guarda))
{
    // An empty function would throw when called, so the default storing routine takes its place.
    if (!m_guarda) m_guarda = &ArmazenaMigracaoGed;
}

void MigracaoDocumentosGedArmazem::MigraDocumentosGED(int modo)
{
    // The dialog is another part's: without it nothing is asked.
    ui_common::DialogoMigraGed* dialogo = core::service<ui_common::DialogoMigraGed>();
    if (!dialogo) {
        ui::information(core::notAvailableMessage());
        return;
    }
    if (!ui::confirm(kConfirmaMigracaoGed)) return;
    const ConfiguracaoGed cfg = LeConfiguracaoGed();
    if (cfg.usar != 2) {
        ui::warning(kSemGedMigracao);
        return;
    }
    if (cfg.pathWorkPlace.trimmed().isEmpty() || cfg.prefixo.trimmed().isEmpty() || cfg.pathVault.trimmed().isEmpty()) {
        ui::warning(kGedNaoConfiguradoMigracao);
        return;
    }
    db::Database& db = core::database();
    QWidget* pai = QApplication::activeWindow();
    CriaTabelaMigracaoGed(db);
    // Drops the work table on every way out of the method, early returns and exceptions included.
    // It is set up before the table is filled, so a failed fill is covered too. The destructor
    // swallows errors because an exception leaving it would end the program.
    struct ApagaTabela {
        db::Database& db;
        ~ApagaTabela()
        {
            try {
                ApagaTabelaMigracaoGed(db);
            } catch (...) {
            }
        }
    } apagaTabela{db};
    PreencheTabelaMigracaoGed(db, RegistrosBancoMigracaoGed(db));

    const ui_common::EscolhaMigraGed escolha = dialogo->executa(pai, modo == 2 ? 2 : 1);
    if (!escolha.ok) return;
    // Mode 2 works on the list picked in the dialog, and an empty list ends the run. Any other
    // mode goes on with the records already in the table.
    if (modo == 2) {
        if (escolha.lista.isEmpty()) return;
        PreencheTabelaMigracaoGed(db, escolha.lista);
    }
    // Opened before the first document is touched: when the file cannot be created, nothing has
    // been migrated. Truncate discards the result of an earlier run in the same directory.
    QFile resultado(QDir(escolha.diretorio).filePath(kArquivoResultadoMigracaoGed));
    if (!resultado.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        ui::error(QStringLiteral("Não foi possível criar o arquivo ") + resultado.fileName() + QStringLiteral("."));
        return;
    }
    const QList<core::TMigra> registros = LeTabelaMigracaoGed(db);
    ui::ProgressoCancelavel progresso(pai, QStringLiteral("Migração de documentos - GED"), QStringLiteral("Documentos"));
    core::Andamento andamento;
    andamento.avanca = [&progresso](qint64 feitos, qint64 total) { progresso.avanca(feitos, total); };
    andamento.cancelado = [&progresso] { return progresso.cancelado(); };
    // Each line is written as its document is done, so a stop keeps the record.
    QTextStream saida(&resultado);
    // A list of one record, reused for each call, lets the loop write lines, report progress and
    // check for Cancel between documents.
    QList<core::TMigra> um(1);
    qint64 feitos = 0;
    for (const core::TMigra& r : registros) {
        // Reports the documents finished so far, before the current one: three records give 0, 1
        // and 2, and the call after the loop gives 3 of 3.
        andamento.informa(feitos++, registros.size());
        if (andamento.cancelou()) break;
        um[0] = r;
        for (const QString& linha : MigraRegistrosGed(db, um, {escolha.mover, escolha.ignorarExistente}, m_guarda))
            saida << linha << '\n';
        saida.flush();
    }
    andamento.informa(registros.size(), registros.size());
    resultado.close();
    ui::information(kFimMigracaoGed);
}

} // namespace lavrix::documents
