#pragma once
// The firm's support-desk database, read through a second connection of
// its own: the billable progress entries not yet migrated, their count, and
// the migrated mark. The import works on the interface; the program's
// source is any Qt SQL connection (an ODBC driver for the support desk's
// server, the engines of the tests).
#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <stdexcept>
#include <vector>

namespace lavrix::timesheets {

struct LinhaSuporte {
    int codigo = 0;     // the progress entry
    int codPedido = 0;  // its request
    QString nome;       // who did the work
    QString advogado;   // their lawyer code here
    QDateTime data;
    QString descricao;
    QDateTime dataInicio;
    QDateTime dataFim;
    QString projeto;    // a folder code here
    QString tipoServico;
    QString cliente;    // the client code here
    QString setor;      // the cost sector here
    QString solicitante;
};

// A statement of the support desk failed (the message is the driver's).
class ErroFonteSuporte : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class FonteSuporte {
public:
    virtual ~FonteSuporte() = default;
    // Billable (RAT = 1), not migrated, by the entry's date.
    virtual std::vector<LinhaSuporte> pendentes() = 0;
    virtual int contaPendentes() = 0;
    // Migrado = 1 on those entries (still billable and unmigrated), in one batch.
    virtual void marcaMigrados(const QList<int>& codigos) = 0;
};

class FonteSuporteSql : public FonteSuporte {
public:
    explicit FonteSuporteSql(QSqlDatabase conexao) : m_conexao(std::move(conexao)) {}
    std::vector<LinhaSuporte> pendentes() override;
    int contaPendentes() override;
    void marcaMigrados(const QList<int>& codigos) override;

protected:
    QSqlDatabase m_conexao;
};

// The connection's settings: the server and database the stored login
// serves, the ODBC driver and the encryption the driver is asked for.
struct ConfiguracaoSuporte {
    QString servidor;
    QString banco;
    QString usuario;
    QString senha; // opened from its sealed setting
    QString driver = QStringLiteral("FreeTDS");
    QString criptografia; // the driver's Encrypt value; empty: the driver's default
};
// Whether the stored login may be sent to the typed server and database
// (only to the configured ones; blanks and case ignored).
bool LoginGuardadoServe(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco);
// The ODBC connection text; every value braced, so none can add keys.
QString TextoConexaoSuporte(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco,
                            const QString& usuario, const QString& senha);

// Opens the support desk's server through its ODBC driver; the connection
// closes with the source. Throws ErroFonteSuporte when it cannot connect.
std::unique_ptr<FonteSuporte> AbreFonteSuporteOdbc(const ConfiguracaoSuporte& c, const QString& servidor, const QString& banco,
                                                   const QString& usuario, const QString& senha);

} // namespace lavrix::timesheets
