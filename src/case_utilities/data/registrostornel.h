#pragma once
// The activity tracker's database, reached through a second connection of
// its own (an ODBC driver): the user's records of a day from
// Vw_Mov_geral_plan and the exported mark of Geral_Mov. Every statement is
// portable and binds its values.
#include <QDate>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <memory>
#include <stdexcept>

namespace lavrix::case_utilities {

struct RegistroTornel {
    QString id;         // a new GUID per row (the grid's key)
    QString computador;
    QString usuario;
    QString janela;
    QString detalhe;
    QString aplicacao;
    QString classe;
    QString departamento;
    QString projeto;
    QString subprojeto;
    QString subprojeto1;
    QString tempoAtivo; // "hh:mm:ss"
    QDate dia;
    QString hora;       // its first two characters are the hour
    bool exportado = false;
    QString data;       // Dia plus hora
    QString keyCampo;   // Dia plus hora plus tempoativo
};

struct FiltroTornel {
    enum class Exportados { Todos, Gerados, NaoGerados };
    QDate dia;          // the list holds this day and the following one
    QString usuario;
    QString aplicacao;  // equal, when filled
    QString detalhe;    // contained, when filled
    Exportados exportados = Exportados::NaoGerados;
};

// A statement of the tracker failed (the message is the driver's).
class ErroTornel : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::vector<RegistroTornel> BuscaRegistrosTornel(const QSqlDatabase& conexao, const FiltroTornel& f);
// MV_ExportLav set to `exportado` on each record of the user (from the
// other value), all in one transaction: a failure leaves none changed.
void MarcaRegistrosTornel(QSqlDatabase& conexao, const QList<RegistroTornel>& registros, const QString& usuario,
                          bool exportado);

// The tracker's connection, named apart from the firm's, closed and
// removed with this object.
class ConexaoTornel {
public:
    // Opens the ODBC connection text; throws ErroTornel when it cannot.
    explicit ConexaoTornel(const QString& textoConexao);
    ~ConexaoTornel();
    ConexaoTornel(const ConexaoTornel&) = delete;
    ConexaoTornel& operator=(const ConexaoTornel&) = delete;
    QSqlDatabase& db() { return m_conexao; }

private:
    QString m_nome;
    QSqlDatabase m_conexao;
};

} // namespace lavrix::case_utilities
