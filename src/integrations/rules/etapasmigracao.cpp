/*
 * Carries out the steps of a spreadsheet migration: write a template workbook for a table, import
 * the filled workbook into a temporary table, and move that table's rows to their destination. The
 * import has to succeed before the move, and both derive the temporary table's name from the user
 * and the destination table, so they must be given the same pair. Steps report through a
 * LogMigracao and return true or false. The last three functions keep a user's list of excluded
 * fields in a text file.
 */
#include "integrations/rules/etapasmigracao.h"

#include "core/routines/localfiles.h"
#include "integrations/data/migracaodados.h"
#include "integrations/rules/modelomigracao.h"
#include "platform/db/catalog.h"
#include "platform/db/dberror.h"
#include "platform/spreadsheet/spreadsheetreader.h"
#include "platform/spreadsheet/xlsxwriter.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

namespace lavrix::integrations {

namespace {

QString emU8(const char* t) { return QString::fromUtf8(t); }

// A DbError is asked for its own text; for other exceptions what() is read as UTF-8, which keeps
// accents in messages built with toStdString.
QString emMensagem(const std::exception& e)
{
    if (auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

} // namespace

// Hands over the queued lines and leaves the log empty, so no line is delivered twice. contem
// therefore finds only text that has not been taken out yet.
QList<LogMigracao::Linha> LogMigracao::retira()
{
    QList<Linha> r;
    r.swap(m_linhas);
    return r;
}

QStringList LogMigracao::formata(const Linha& l, const QDateTime& quando)
{
    const QString m = quando.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    switch (l.tipo) {
    case Tipo::Info: return {m + QStringLiteral(" ") + l.texto};
    case Tipo::Sucesso: return {m + QStringLiteral(" :) - ") + l.texto};
    // An error takes two display lines, the first one empty, to set it apart from what came
    // before.
    case Tipo::Erro: return {QString(), m + QStringLiteral(" ** ERRO **  ") + l.texto};
    case Tipo::Detalhe: return {m + QString(10, QLatin1Char(' ')) + l.texto};
    case Tipo::Simples: return {l.texto};
    }
    return {};
}

bool LogMigracao::contem(const QString& trecho) const
{
    for (const Linha& l : m_linhas)
        if (l.texto.contains(trecho)) return true;
    return false;
}

// Gives false without a log line when the destination has no table. Otherwise the template's
// fields come from the table's current columns and the user's exclusions, and a failure to write
// the workbook ends in the log and a false.
bool geraModeloMigracao(db::Database& db, const DestinoMigracao& d, const QStringList& exclusoesUsuario,
                        const QString& pasta, LogMigracao& log)
{
    if (d.tabela.isEmpty()) return false;
    const QList<CampoModeloMigracao> campos = camposModeloMigracao(d, db::tableColumns(db, d.tabela), exclusoesUsuario);
    log.info(QStringLiteral("Gerando planilha da tabela ") + d.tabela);
    try {
        const QString caminho = gravaModeloMigracao(d, campos, pasta);
        log.sucesso(QStringLiteral("Planilha da tabela ") + d.tabela + QStringLiteral(" gravada com sucesso em ")
                    + QDir::toNativeSeparators(caminho));
        return true;
    } catch (const std::exception& e) {
        log.erro(QStringLiteral("Erro ao Gerar a planilha da tabela ") + d.tabela);
        log.detalhe(QString::fromUtf8(e.what()));
        return false;
    }
}

// Runs from cheap checks to lasting changes: opening the file, its header, empty fields and entry
// types are all checked before the old temporary table is dropped. A failure up to that point
// leaves the previous import in place. After it, the table is recreated and filled row by row.
bool importaPlanilhaMigracao(db::Database& db, const DestinoMigracao& d, const QString& usuario,
                             const QStringList& exclusoesUsuario, const QString& arquivo, const QDateTime& agora,
                             LogMigracao& log)
{
    log.info(QStringLiteral("Abrindo planilha ") + arquivo);
    spreadsheet::Sheet dados, ajuda;
    QString nomeAba;
    try {
        const QStringList abas = spreadsheet::readSheetNames(arquivo);
        // The data is taken from the first sheet, whatever its name; the name is passed on to the
        // header check. The "Ajuda" sheet is optional and ajuda stays empty without it.
        nomeAba = abas.value(0);
        dados = spreadsheet::readSheet(arquivo, 0);
        if (abas.contains(QStringLiteral("Ajuda"), Qt::CaseInsensitive)) ajuda = spreadsheet::readSheet(arquivo, QStringLiteral("Ajuda"));
    } catch (const std::exception& e) {
        log.erro(QStringLiteral("Erro ao abrir a planilha ") + arquivo);
        log.detalhe(QString::fromUtf8(e.what()));
        return false;
    }
    // The expected fields are rebuilt with the same call that made the template, so the exclusions
    // given here should be the ones used when the workbook was generated.
    const QList<CampoModeloMigracao> modelo = camposModeloMigracao(d, db::tableColumns(db, d.tabela), exclusoesUsuario);
    const ConferenciaPlanilha conf = confereCabecalhoMigracao(d, modelo, nomeAba, dados, ajuda);
    if (!conf.ok()) {
        log.erro(conf.erro);
        return false;
    }
    const int r = dados.rows();
    log.info(emU8("Checando integridade dos dados."));
    const QStringList vazios = camposVaziosMigracao(conf.colunas, dados);
    for (const QString& v : vazios) log.info(v);
    // Row 0 is the header, so fewer than two rows means there is no data to import. The empty
    // fields were logged just before, so the user sees the causes ahead of this error.
    if (r < 2 || !vazios.isEmpty()) {
        log.erro(emU8("Existem erros de preenchimento dos dados, operação não será realizada."));
        return false;
    }
    log.info(QStringLiteral("Dados OK."));
    // -1 means the sheet has no such column; the checks below that depend on it are then skipped.
    int colTipoLan = -1, colTipo = -1;
    for (int i = 0; i < conf.colunas.size(); ++i) {
        if (conf.colunas[i].nome.compare(QLatin1String("tipolan"), Qt::CaseInsensitive) == 0) colTipoLan = i;
        if (conf.colunas[i].nome.compare(QLatin1String("tipo"), Qt::CaseInsensitive) == 0) colTipo = i;
    }
    try {
        if (d.pagar()) {
            const auto tipos = tiposLancamentoMigracao(db);
            log.info(emU8("Checando Tipos de Lançamentos."));
            // For accounts payable, the first entry type known to the database with a tipo other
            // than "P" stops the import. A code not found among the types is not reported here.
            for (int l = 1; colTipoLan >= 0 && l < r; ++l) {
                const QString cod = dados.cell(l, colTipoLan).text.trimmed();
                auto it = tipos.constFind(cod);
                if (it != tipos.cend() && it->tipo != QLatin1String("P")) {
                    log.info(emU8("Tipo de Lançamento ") + cod + QLatin1Char('-') + it->descricao
                             + emU8(", não é do Contas a Pagar"));
                    log.erro(emU8("Encontrado lançamento do tipo que não pertence ao Contas a Pagar."));
                    return false;
                }
            }
            log.info(emU8("Tipo de Lançamentos OK."));
        }
        const QString temp = nomeTabelaTemporariaMigracao(usuario, d.tabela);
        log.info(QStringLiteral("Destruindo tabela temporaria ") + temp);
        // Dropping and creating have their own handlers so that the log names the step that
        // failed; without them the outer handler would report just a general processing error.
        try {
            apagaTabelaTemporariaMigracao(db, temp);
        } catch (const std::exception& e) {
            log.erro(QStringLiteral("Houve um erro ao apagar a tabela temporaria ") + temp);
            log.detalhe(emMensagem(e));
            return false;
        }
        log.sucesso(QStringLiteral("Destruida tabela ") + temp);
        log.info(QStringLiteral("Recriando tabela temporaria ") + temp);
        try {
            recriaTabelaTemporariaMigracao(db, temp, conf.colunas);
        } catch (const std::exception& e) {
            log.erro(QStringLiteral("Houve um erro ao criar a tabela temporaria ") + temp);
            log.detalhe(emMensagem(e));
            return false;
        }
        log.sucesso(QStringLiteral("Criada a  tabela ") + temp);
        log.info(QStringLiteral("Inserindo ") + QString::number(r - 1) + QStringLiteral(" na tabela temporaria ") + temp);
        bool falhou = false;
        db::Transaction t(db);
        for (int l = 1; l < r; ++l) {
            if (d.contasPR() && colTipo >= 0) {
                const QString tipo = dados.cell(l, colTipo).text.trimmed().toUpper();
                if ((d.pagar() && tipo == QLatin1String("R")) || (d.receber() && tipo == QLatin1String("P"))) {
                    log.info(QStringLiteral("{Planilha} Linha: ") + QString::number(l + 1)
                             + emU8(" não importada para saneamento. #Tipo da CPR diferente do esperado."));
                    continue;
                }
            }
            QVariantList valores;
            QString erro;
            // Stops at the first cell that cannot be converted. valores is then shorter than the
            // list of columns, which does no harm because the row is not inserted once erro is
            // set.
            for (int i = 0; i < conf.colunas.size() && erro.isEmpty(); ++i) {
                // An empty code stays empty: a 0 would name no record.
                if (dados.cell(l, i).isEmpty() && !d.checagensDe(conf.colunas[i].nome, 1).isEmpty()) {
                    valores << QVariant();
                    continue;
                }
                const ValorTemporario v = converteCelulaMigracao(conf.colunas[i].tipo, dados.cell(l, i), agora);
                erro = v.erro;
                valores << v.valor;
            }
            try {
                // Throwing the conversion error sends it through the same handler as a failed
                // insert, so both are logged alike with their row number.
                if (!erro.isEmpty()) throw std::runtime_error(erro.toStdString());
                // The row's own transaction is committed only after its insert went through. A
                // failing row is logged and the loop goes on, so one run reports all bad rows.
                db::Transaction linha(db);
                insereLinhaTemporariaMigracao(db, temp, conf.colunas, valores);
                linha.commit();
            } catch (const std::exception& e) {
                log.erro(emU8("Houve um erro ao inserir os dados na tabela temporária ") + temp);
                log.detalhe(QStringLiteral("Conteúdo da linha com erro ") + QString::number(l + 1));
                log.detalhe(emMensagem(e));
                falhou = true;
            }
        }
        // The commit also happens when some rows failed: the good rows stay in the temporary table
        // and the false return tells the caller that the import is incomplete.
        t.commit();
        if (falhou) return false;
        log.sucesso(QString::number(r - 1) + QStringLiteral(" registros inseridos com sucesso ") + temp);
        return true;
    } catch (const std::exception& e) {
        log.erro(QStringLiteral("Erro ao processar a planilha ") + arquivo);
        log.detalhe(emMensagem(e));
        return false;
    }
}

// Works on the temporary table left by importaPlanilhaMigracao and does not check that the import
// succeeded, so the caller must keep that order.
bool migraDadosMigracao(db::Database& db, const DestinoMigracao& d, const QString& usuario, const QDateTime& agora,
                        LogMigracao& log)
{
    log.info(QStringLiteral("Iniciando a migração...."));
    try {
        migraTabelaTemporaria(db, d, nomeTabelaTemporariaMigracao(usuario, d.tabela), usuario, agora);
    } catch (const std::exception& e) {
        log.erro(QStringLiteral("Houve um erro ao Inserir os dados do Lavrix "));
        log.detalhe(emU8("Mensagem de erro:"));
        log.detalhe(emMensagem(e));
        return false;
    }
    log.sucesso(emU8("Migração finalizada com sucesso."));
    return true;
}

QString arquivoExclusoesMigracao(const QString& usuario, const QString& tabela)
{
    // One file for each pair of user and table: user ANA and table CLIENTES give
    // "ANA_CLIENTES.Cfg".
    return QDir(core::LocalFiles::userConfigFolder()).filePath(usuario + QLatin1Char('_') + tabela + QStringLiteral(".Cfg"));
}

QStringList leExclusoesMigracao(const QString& arquivo)
{
    QStringList r;
    QFile f(arquivo);
    // A file that cannot be opened, as before the first save, gives an empty list, meaning no
    // exclusions.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return r;
    QTextStream in(&f);
    while (!in.atEnd()) {
        // Names are trimmed and put in upper case before the duplicate test, so " nome" and "NOME"
        // become one entry. The order of first appearance is kept.
        const QString l = in.readLine().trimmed().toUpper();
        if (!l.isEmpty() && !r.contains(l)) r << l;
    }
    return r;
}

bool gravaExclusoesMigracao(const QString& arquivo, const QStringList& lista)
{
    QDir().mkpath(QFileInfo(arquivo).absolutePath());
    // QSaveFile writes to a temporary file and replaces the target at commit, so a failed save
    // leaves the earlier list intact.
    QSaveFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Text)) return false;
    QTextStream out(&f);
    for (const QString& l : lista) out << l << '\n';
    // The stream buffers its text; it has to reach the file before commit, or the end of the list
    // could be lost.
    out.flush();
    return f.commit();
}

} // namespace lavrix::integrations
