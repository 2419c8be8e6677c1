#pragma once
// The statements of the folder's "Processo" tab: the lists its lawsuit panel
// picks from, the folder's lawsuits, the court's defaults and the history of
// the monitoring keys of a lawsuit number.
#include "platform/db/database.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

namespace lavrix::folders::dados {

// --- the lists of the lawsuit panel (read-only, ordered for the user) ---------------------
QString listaInstanciasProcesso();  // Codigo, Descicao, nivel
QString listaTribunaisProcesso();   // the courts that are not groups, with their defaults
QString listaVarasProcesso();       // Codigo, Descricao, Tipo, Vara, Inativo
QString listaTiposVaraProcesso();   // Codigo, Descricao, Inativo
QString listaCapitaisProcesso();    // Cidade, UF, id
QString listaCodigosMovProcesso();  // the movement codes that are not groups
// The folder's lawsuits (bound :pasta), the current first.
QString distribuicoesDaPasta();

// The distinct states of the districts.
QStringList ufsDasComarcas(db::Database& db);
// The states of the districts linked to a court.
QStringList ufsDoTribunal(db::Database& db, const QString& tribunal);

// A court's defaults for a lawsuit (raw, untrimmed).
struct TribunalProcesso {
    QString comarca; // a district's name, or the id of a district
    QString uf;
    QString instancia;
};
std::optional<TribunalProcesso> tribunalProcesso(db::Database& db, const QString& tribunal);
// The name of the district of that id (nullopt when none or null).
// The robot's settings row as the folder screen's "Push - Vigilo" reads it;
// nullopt when there is none.
struct ConfiguracaoRoboPasta {
    QString diretorio;
    bool credenciaisKurier = false; // both user and password of the progress service set
};
std::optional<ConfiguracaoRoboPasta> configuracaoRoboPasta(db::Database& db);
// How many monitoring members carry these digits.
int membrosVigiloDoNumero(db::Database& db, const QString& digitos);
// How many movements the folder has.
int movimentosDaPasta(db::Database& db, const QString& pasta);
// The robot program's last error flag and message of the instance row.
struct ErroRoboInstancia {
    bool erro = false;
    QString mensagem;
};
ErroRoboInstancia erroRoboInstancia(db::Database& db, qlonglong dCodigo);
// The court's web address template (endereco_internet); nullopt when null.
std::optional<QString> enderecoInternetTribunal(db::Database& db, const QString& tribunal);
std::optional<QString> cidadeDaCapital(db::Database& db, int id);
// The description of a division (empty when unknown).
QString descricaoVara(db::Database& db, const QVariant& vara);

// How many lawsuits the folder has.
int quantidadeDistribuicoes(db::Database& db, const QString& pasta);
// How many of the folder's other lawsuits are marked current.
int quantidadeOutrasAtuais(db::Database& db, const QString& pasta, const QVariant& dCodigo);

// The monitoring key a lawsuit number had before (values as stored, nulls kept).
struct ChaveAnteriorProcesso {
    QVariant sigla;
    QVariant chave;
};
std::optional<ChaveAnteriorProcesso> chaveAnteriorProcesso(db::Database& db, const QString& numero,
                                                           const QString& instancia, const QString& sigla);

// A lawsuit's changed number, instance or court: the old key goes to the
// history and, unless the new number found its old key, the lawsuit's key
// (and with a new court its monitor) is cleared; in one transaction.
struct MudancaChaveProcesso {
    QString chave;     // the key before the change
    QString numero;    // the digits of the number before the change
    QString pasta;
    QString instancia; // the instance before the change
    QString sigla;
    qint64 codigo = 0; // D_Codigo of the lawsuit
    bool achouHistorico = false;
    bool mudouTribunal = false;
};
void gravaMudancaChaveProcesso(db::Database& db, const MudancaChaveProcesso& m);

} // namespace lavrix::folders::dados
