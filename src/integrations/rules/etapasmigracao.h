#pragma once
// The migrator's steps as the screen runs them: the template written, the
// filled workbook checked and staged, the staged rows migrated; each
// reports in the log's words and answers whether it succeeded. Also the
// user's column exclusion file.
#include "integrations/rules/migracaoplanilha.h"
#include "platform/db/database.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace lavrix::integrations {

// The log's lines: information " ", success " :) - ", error (after an
// empty line) " ** ERRO **  ", detail (ten blanks) and the bare message.
class LogMigracao {
public:
    enum class Tipo { Info, Sucesso, Erro, Detalhe, Simples };
    struct Linha {
        Tipo tipo;
        QString texto;
    };
    void info(const QString& t) { m_linhas << Linha{Tipo::Info, t}; }
    void sucesso(const QString& t) { m_linhas << Linha{Tipo::Sucesso, t}; }
    void erro(const QString& t) { m_linhas << Linha{Tipo::Erro, t}; }
    void detalhe(const QString& t) { m_linhas << Linha{Tipo::Detalhe, t}; }
    void simples(const QString& t) { m_linhas << Linha{Tipo::Simples, t}; }
    const QList<Linha>& linhas() const { return m_linhas; }
    // The lines written since `desde`, taken away.
    QList<Linha> retira();
    // The memo's text of one line at a moment (an error line is two).
    static QStringList formata(const Linha& l, const QDateTime& quando);
    bool contem(const QString& trecho) const;

private:
    QList<Linha> m_linhas;
};

// Step 2: the template of the target in folder + target + ".xlsx".
bool geraModeloMigracao(db::Database& db, const DestinoMigracao& d, const QStringList& exclusoesUsuario,
                        const QString& pasta, LogMigracao& log);

// Step 3: the filled workbook checked (sheet name, header, help sheet,
// mandatory cells, the payables' entry types) before anything is made,
// then the user's staging table made again and filled.
bool importaPlanilhaMigracao(db::Database& db, const DestinoMigracao& d, const QString& usuario,
                             const QStringList& exclusoesUsuario, const QString& arquivo, const QDateTime& agora,
                             LogMigracao& log);

// The final step: every staged row into the target in one transaction.
bool migraDadosMigracao(db::Database& db, const DestinoMigracao& d, const QString& usuario, const QDateTime& agora,
                        LogMigracao& log);

// The exclusion list file of a user and target table, in the user's
// configuration folder.
QString arquivoExclusoesMigracao(const QString& usuario, const QString& tabela);
QStringList leExclusoesMigracao(const QString& arquivo);
// False when the file cannot be written.
bool gravaExclusoesMigracao(const QString& arquivo, const QStringList& lista);

} // namespace lavrix::integrations
