#pragma once
// The statements of the time-sheet review: its list (the host's search
// fields plus the review's own boxes, every value bound) with the looked-up
// values of each row, and the batch updates of its buttons. Histories and
// descriptions are unbounded text: appends and removals keep all of it.
#include "timesheets/data/fichatempo.h"
#include "timesheets/data/pesquisafichas.h"

#include <QHash>
#include <QList>
#include <optional>
#include <vector>

namespace lavrix::timesheets {

struct FiltroRevisao {
    FiltroFichas pesquisa;            // the host's search fields
    bool somenteNaoRevisados = false; // "Buscar somente não revisados"
    bool somenteImportadas = false;   // "Buscar so Importadas"
    QString listarPor = QStringLiteral("Cliente"); // "Listar por:"
};

struct UsuarioRevisao {
    QString login;
    QString advogado;
    bool acessoTodas = false;        // "D5P5R5": any lawyer and any status
    db::SqlCondition condicaoCliente; // the client profile rule on F.Cliente
};

struct LinhaRevisao {
    FichaTempo ficha;
    QString descPasta;
    QString outraParte;
    QString numProcesso;
    QString prContaExt;
    QString moedaCli;
    QString unidadeExt;
    QString setorExt;
    QString tipoExt;
    QString nomeExt;
    QString cliExt;
    QString pastaPrincipal;      // the topmost main folder of an attached folder
    QString pastaPrincipalNivel; // its direct main folder
    std::optional<double> tempoTime; // billable hours as a decimal number
};

std::vector<LinhaRevisao> ListaRevisao(db::Database& db, const FiltroRevisao& f, const UsuarioRevisao& u);
// The statement itself (the benchmark and the list share it).
ConsultaFichas MontaListaRevisao(const FiltroRevisao& f, const UsuarioRevisao& u);

// "hh:mm" as decimal hours; nothing when the hours or minutes are no number.
std::optional<double> TempoDecimal(const QString& hhmm);

// The main folder of an attached folder from the links attached → main:
// nivel 1 the direct main folder, 0 the topmost; the folder itself when it
// is attached to none.
QString PastaPrincipalDe(const QHash<QString, QString>& principalDe, const QString& pasta, int nivel);
QHash<QString, QString> LigacoesApensos(db::Database& db);

// A time of day kept on 30/12/1899 (the stored day is dropped when it is a
// real one).
QDateTime HoraDoDia(const QDateTime& t);

// Reviewed: Revisado_FT = 1, FT_Externo = 0 and the history line.
void MarcaFichaRevisada(db::Database& db, int numero, const QString& linha);
// Status and a history line for one entry.
void MudaStatusFicha(db::Database& db, int numero, int status, const QString& linha);
// The reviewer's observation: possui_obs = 1, Revisado_FT = 0 and the lines.
void AcrescentaObservacaoFicha(db::Database& db, int numero, const QString& linhas);
// Removes each text, in order, from the descriptions of the entries.
void RemoveTextosDescricao(db::Database& db, const QList<int>& numeros, const QStringList& textos);
// FT_Externo = 0 on the listed entries that are reviewed and imported.
int AceitaImportadasRevisadas(db::Database& db, const QList<int>& numeros);
// FT_Externo = 0 on these entries (a recalculation's saved ones).
void AceitaImportadas(db::Database& db, const QList<int>& numeros);
// The currency symbols of the registry, "R$" first.
QStringList SimbolosMoedaRevisao(db::Database& db);

} // namespace lavrix::timesheets
