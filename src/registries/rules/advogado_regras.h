#pragma once
// The lawyer registry's rules, apart from its window: the checks before a
// lawyer is saved (inactivation warnings, the deadline-roulette block), the
// search over the lawyers with its filters, the code change, the audit rows,
// the checks of a sector allocation, and the cost spreadsheet (its import in
// both layouts and the model sheet).
#include "platform/db/database.h"
#include "platform/db/sqlcondition.h"
#include "platform/money/currency.h"
#include "platform/spreadsheet/spreadsheetreader.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace lavrix::registries {

// Width of the lawyer code that the code change accepts.
inline constexpr int TamanhoCodigoAdvogado = 14;

// ---- Inactivation and roulette ------------------------------------------

// What keeps a lawyer busy when it is inactivated. Tables that another part
// of the program creates are counted only when they exist.
struct VinculosInativacao {
    int prazos = 0;     // deadlines with Status other than 1
    int workflows = 0;  // contract workflow rules naming the lawyer
    int pastas = 0;     // folders naming the lawyer that are not "Inativa"
    bool clienteSetor = false; // named in the client lawyer-sector links
};
VinculosInativacao ContaVinculosInativacao(db::Database& db, const QString& codigo);

// The decision of the inactivation check: the warnings in their order, and
// whether the save is refused (the parameter PermiteInativarAdvogado on and
// at least one warning); the client lawyer-sector notice comes only when
// the save goes on.
struct DecisaoInativacao {
    QStringList avisos;
    bool recusa = false;
};
DecisaoInativacao DecideInativacao(const VinculosInativacao& v, bool permiteInativarAdvogado);

// True when the lawyer, leaving the status "Ativo", is the only active
// lawyer of an active security group that takes part in the deadline
// roulette.
bool BloqueioRoleta(db::Database& db, const QString& codigo, const QString& statusAntigo, const QString& statusNovo);

// ---- Search -------------------------------------------------------------

enum class OperadorSalario { Nenhum, Igual, Diferente, Maior, Menor, Entre };

struct FiltrosAdvogado {
    QString nome, razao, uf, cidade, codigo, status, unidade, grupo, cargo;
    bool incluiSemUnidade = false;
    QDate entradaDe, entradaAte, saidaDe, saidaAte;
    OperadorSalario operador = OperadorSalario::Nenhum;
    std::optional<Currency> salario1, salario2;
    bool somenteCorrespondentes = false;
    bool somenteBackOffice = false;
    bool nenhum = false; // no row at all (the list opened empty)
    bool salarioNuloComoZero = true; // a lawyer without a salary compares as 0
    enum class Ordem { Codigo, Nome, Status } ordem = Ordem::Codigo;
};

// The search statement over Rirod_Advogado (alias A) with the sector's
// description (DescSetor), the group's description (DescGrupo), the latest
// position and salary (CargoAtual, SalarioAtual); every typed value bound.
struct ConsultaAdvogados {
    QString sql;
    db::Params params;
};
ConsultaAdvogados MontaPesquisaAdvogados(const FiltrosAdvogado& f);

// The correspondents' service types: the movement codes used in service
// orders (UsarOS = 1) that are not groups, as Codigo and Descricao ordered
// by description.
QString ConsultaTiposServico();

// ---- Code change --------------------------------------------------------

// The refusal of a new code before anything is written ("O tamanho máximo
// do código é de 14 caracteres!", "Código já cadastrado!"), or nothing.
std::optional<QString> RecusaNovoCodigoAdvogado(db::Database& db, const QString& novo);
// The lawyer's row gets the new code and every column that holds a lawyer
// code follows, in one transaction (a failure leaves everything as it was).
void TrocaCodigoAdvogado(db::Database& db, const QString& antigo, const QString& novo);

// ---- Audit --------------------------------------------------------------

struct LinhaAuditoria {
    QString operacao, par1, par2, cliente;
    Currency valor;
};
struct DadosAuditoria {
    QString codigo, nome, razao;
    Currency hora;
    QString statusAntigo, statusNovo;
};
// The rows a save writes: "Inserir" for a new lawyer; for an edit, "Alterar"
// (old and new status) when the status changed, then "Gravar". None while
// MultiplasMoedas is on.
QList<LinhaAuditoria> AuditoriaGravacao(const DadosAuditoria& d, bool insercao, bool multiplasMoedas);

// ---- Sector allocation --------------------------------------------------

struct AlocacaoSetor {
    QString setor;
    QDate entrada, saida;
    std::optional<int> horasDia, percentExterno;
};
// The message that refuses the allocation, in the order of the checks, or
// nothing when it may be saved.
std::optional<QString> ConfereAlocacao(const AlocacaoSetor& a);

// ---- Cost spreadsheet ---------------------------------------------------

// Layouts: every profile but Marvik (header line, A code, B date, C fixed,
// D indirect) and Marvik (no header, A code, B month, C year, D direct).
enum class LayoutCustos { Padrao, Marvik };

struct ResultadoImportacao {
    int inseridas = 0;
    int substituidas = 0;
    int ignoradas = 0;
    // "Erro ao processar a linha …" per failing line, in sheet order.
    QStringList erros;
};
// Imports every line; a failing line is reported and the import goes on.
// Each line is written in its own savepoint. Texts are read as
// "dd/mm/yyyy" and "1.234,56"; date and number cells by their type.
ResultadoImportacao ImportaCustos(db::Database& db, const spreadsheet::Sheet& planilha, LayoutCustos layout,
                                  bool substituir);

// Writes the empty model sheet (the four captions and the column formats);
// throws spreadsheet::XlsxError when it cannot.
void GeraPlanilhaModelo(const QString& caminho);

} // namespace lavrix::registries
