/*
 * Counts and removes the documents linked to a record, and moves or copies document files on disk.
 * QtdDocsGEDTexto puts a one-entry memory in front of QtdDocsGED, and ApagaGEDRegistro does
 * nothing until DefineDeletaGedVinculo has switched its flag on. MoveArquivoPastaTemp goes through
 * ForcaDiretorio and then MoveCopiaArquivo, which hands the work to a replaceable function or to
 * operacaoPadrao. The flag, the remembered count and the replaceable function are shared by the
 * whole process and changed without a lock.
 */
#include "core/routines/documentosged.h"

#include "core/audit/audit.h"
#include "core/routines/texto.h"
#include "core/session.h"
#include "platform/db/query.h"
#include "platform/db/sqlcondition.h"
#include "platform/ui/prompt.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariantList>

namespace lavrix::core {

namespace {
using ::lavrix::text::s;

bool g_deletaGedVinculo = false;

// One remembered count with the four values it was read for; quantidade means something only while
// valida is true.
struct ContagemGuardada {
    bool valida = false;
    QString conexao;
    int id = 0;
    QString chave;
    QString tabela;
    int quantidade = 0;
};

ContagemGuardada& guardada()
{
    static ContagemGuardada c;
    return c;
}

// Neither the copy nor the rename overwrites, so an existing destination makes the operation fail
// and stays as it was.
bool operacaoPadrao(const QString& origem, const QString& destino, bool mover)
{
    if (!mover) return QFile::copy(origem, destino);
    if (QFile::rename(origem, destino)) return true;
    // Another file system: copy, then remove the source.
    if (!QFile::copy(origem, destino)) return false;
    // If the source cannot be removed, the fresh copy is deleted again, so a failed move leaves
    // the file in its old place and not in both.
    if (QFile::remove(origem)) return true;
    QFile::remove(destino);
    return false;
}

OperacaoArquivo& operacao()
{
    static OperacaoArquivo o;
    return o;
}
} // namespace

int QtdDocsGED(int idRegistro, const QString& chave, const QString& tabela)
{
    if (chave.isEmpty()) return 0;
    db::Params p{{s("t"), tabela}, {s("c"), chave}};
    // DISTINCT counts a document once even when several links of the record point to it.
    QString sql = s("SELECT COUNT(DISTINCT Id_id_doc) AS QTD FROM Rirod_GEDlig WHERE Id_tabela_or = :t AND Id_codigo_or = :c");
    if (idRegistro != 0) {
        sql += s(" AND Id_id_or = :i");
        p.insert(s("i"), idRegistro);
    }
    return database().scalar(sql, p).toInt();
}

QString QtdDocsGEDTexto(int idRegistro, const QString& chave, const QString& tabela)
{
    if (chave.isEmpty()) return {};
    ContagemGuardada& g = guardada();
    const QString conexao = database().connectionName();
    // The connection name is part of the comparison because the same id, key and table can exist
    // in another database.
    if (!g.valida || idRegistro == 0 || g.conexao != conexao || g.id != idRegistro || g.chave != chave || g.tabela != tabela) {
        // Cleared before the query so that an exception there cannot leave the old count marked as
        // valid.
        g.valida = false;
        g.quantidade = QtdDocsGED(idRegistro, chave, tabela);
        g = {true, conexao, idRegistro, chave, tabela, g.quantidade};
    }
    return g.quantidade > 0 ? s("( ") + QString::number(g.quantidade) + s(" )") : QString();
}

void DefineDeletaGedVinculo(bool ligado) { g_deletaGedVinculo = ligado; }

bool deletaGedVinculo() { return g_deletaGedVinculo; }

bool ApagaGEDRegistro(const QString& tabela, const QString& chave, const QList<int>& idsMovimentos)
{
    if (!g_deletaGedVinculo || tabela.isEmpty() || chave.isEmpty()) return false;
    try {
        db::Database& base = database();
        db::Transaction t(base);
        QString dono = tabela;
        const bool movimentos = tabela.compare(QLatin1String("movimentacoes"), Qt::CaseInsensitive) == 0;
        // Documents of movement rows are stored under the owner "Pastas", and the audit row
        // carries that name too.
        if (movimentos) dono = s("Pastas");
        // For movements an empty id list skips both deletes, so it never widens to the whole
        // folder; the audit row is still written and the result is true. For other tables
        // idsMovimentos is not looked at.
        if (!movimentos || !idsMovimentos.isEmpty()) {
            db::Params p{{s("t"), dono}, {s("c"), chave}};
            db::SqlCondition lig, doc;
            if (movimentos) {
                QVariantList ids;
                for (int id : idsMovimentos) ids << id;
                // The same ids restrict both tables, but the row column is Id_id_or in the links
                // and Id_OR in the documents, hence two conditions and two parameter sets.
                lig = db::SqlCondition::in(s("Id_id_or"), ids);
                doc = db::SqlCondition::in(s("Id_OR"), ids);
            }
            db::Params pl = p, pd = p;
            pl.insert(lig.params());
            pd.insert(doc.params());
            base.exec(s("DELETE FROM Rirod_GEDlig WHERE Id_tabela_or = :t AND Id_codigo_or = :c") + lig.andClause(), pl);
            base.exec(s("DELETE FROM Rirod_Ged_Main WHERE Tabela_OR = :t AND Codigo_OR = :c") + doc.andClause(), pd);
        }
        // Written before the commit: an exception here skips the commit and ends in the false
        // result below.
        GravaSeg(s("GED VINC"), s("Apagar"), dono, chave, QString(), Currency());
        t.commit();
        return true;
    } catch (const std::exception& e) {
        auditLog(s("ApagaGEDRegistro: ") + QString::fromUtf8(e.what()));
        return false;
    }
}

bool ForcaDiretorio(const QString& pasta)
{
    if (pasta.isEmpty()) return false;
    if (QFileInfo(pasta).isDir()) return true;
    QDir().mkpath(pasta);
    // The folder itself is tested again instead of the mkpath result, so one that another process
    // made meanwhile also counts, while a plain file of that name gives false.
    return QFileInfo(pasta).isDir();
}

QString MoveArquivoPastaTemp(const QString& pastaBase, const QString& arquivo, const QString& texto1, const QString& texto2)
{
    try {
        QString base = pastaBase;
        while (base.endsWith(QLatin1Char('/'))) base.chop(1);
        const QString origem = base + QLatin1Char('/') + arquivo;
        // Checked before any folder is made, so a missing source leaves no empty folder behind.
        if (arquivo.isEmpty() || !QFileInfo(origem).isFile()) return {};
        const QString nome = LimpaNomeDiretorio(texto1 + texto2);
        if (nome.isEmpty()) return {};
        const QString pasta = base + QLatin1Char('/') + nome + QLatin1Char('/');
        if (!ForcaDiretorio(pasta)) {
            ui::warning(s("Não foi possível criar o diretório temporário em:") + pasta);
            return {};
        }
        // Only the last part of arquivo is kept: with base "/dados/", arquivo "sub/nota.pdf" and
        // the name "AB12", the file goes to "/dados/AB12/nota.pdf" and the answer is
        // "/dados/AB12/". MoveCopiaArquivo has already told the user about a failure.
        if (!MoveCopiaArquivo(origem, pasta + QFileInfo(arquivo).fileName(), true)) return {};
        return pasta;
    } catch (const std::exception& e) {
        auditLog(s("MoveArquivoPastaTemp: ") + QString::fromUtf8(e.what()));
        return {};
    }
}

bool MoveCopiaArquivo(const QString& origem, const QString& destino, bool mover)
{
    QString alvo = destino;
    // A folder target is turned into a full file name first, because both the operation and the
    // existence test below need the file's own path.
    if (QFileInfo(destino).isDir()) alvo = QDir(destino).filePath(QFileInfo(origem).fileName());
    const bool feito = operacao() ? operacao()(origem, alvo, mover) : operacaoPadrao(origem, alvo, mover);
    bool ok = feito;
    if (feito && !QFileInfo::exists(alvo)) {
        ok = false;
        // A failing audit write is only logged, so the caller still gets the warning and false,
        // not an exception.
        try {
            GravaSeg(s("ROTINAS"), s("ERROFILEEXIST"), alvo, origem, QString(), Currency());
        } catch (const std::exception& e) {
            auditLog(s("MoveCopiaArquivo: ") + QString::fromUtf8(e.what()));
        }
    }
    if (!ok) ui::warning(s("a operação não pode ser realizada."));
    return ok;
}

void setOperacaoArquivo(OperacaoArquivo o) { operacao() = std::move(o); }

} // namespace lavrix::core
