/*
 * Decides what state a rule member or a found lawsuit is in, and runs the rules window's
 * operations on top of those decisions. CalculaIntegracao marks each search row with a count, and
 * CriaRegra later enrols the rows whose count is above zero. Members are enrolled through
 * InserirProcessoRegra, whether they come from a new rule or from a folder added by hand. The
 * questions and warnings come before the writes they guard, and inserts and deletions that throw
 * are shown to the user and answered with false or 0. Statuses travel as plain text, which
 * CorDoStatus compares word for word.
 */
#include "monitoring/rules/regrasvigilo.h"

#include "core/audit/audit.h"
#include "core/routines/datas.h"
#include "folders/lawsuits/servicodistribuicao.h"
#include "monitoring/data/regravigilostore.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "publications/rules/numeroprocessocnj.h"

namespace lavrix::monitoring {

using ::lavrix::text::s;

namespace regrasvigilo {

const char* const kAtencao = "** ATENÇÃO **";

// A database error supplies its text through text(); any other exception has only what(), read as
// UTF-8.
QString textoDoErro(const std::exception& e)
{
    if (const auto* d = dynamic_cast<const db::DbError*>(&e)) return d->text();
    return QString::fromUtf8(e.what());
}

// A failed operation: its message, then "Erro :" and the database's text.
void mostraErro(const char* mensagem, const std::exception& e, const QString& legenda = {})
{
    ui::error(s(mensagem) + s("\nErro :") + textoDoErro(e), legenda);
}

// The list starts at Monday, so day number n is found at index n - 1. Reordering it would change
// the meaning of day strings such as "1,3,7".
const QStringList& nomesDias()
{
    static const QStringList n{s("Seg"), s("Ter"), s("Qua"), s("Qui"), s("Sex"), s("Sab"), s("Dom")};
    return n;
}

// One instance to join the rule, with its days and times and creator.
ProcessoRegra processoDaRegra(const RegraVigilo& regra, const QString& pasta, const QString& numero,
                              const QString& instancia, const QString& usuario, bool substitui)
{
    ProcessoRegra p;
    // The rule's code must already be set here, which is why CriaRegra passes a copy holding the
    // code its insert returned.
    p.regra = regra.codigo;
    p.pasta = pasta;
    p.substitui = substitui;
    p.instancia = instancia;
    p.usuario = usuario;
    p.horaPrimeiro = regra.horaPrimeiro;
    p.horaSegundo = regra.horaSegunda;
    p.dias = regra.dias;
    p.numero = numero;
    return p;
}

} // namespace regrasvigilo

// The first failing test wins, so a member with a bad number and no UF reports only the number.
// The integration date is tested before the instance: a member with instance "0" shows as pending
// until it has a date, and as an invalid instance afterwards.
QString StatusMembro(const MembroRegra& m)
{
    if (folders::ValidaNumeracaoUnica(m.nrProcesso) != 1) return s("Número CNJ inválido");
    if (m.uf.trimmed().isEmpty()) return s("UF inválida");
    if (!m.nivelInstancia || *m.nivelInstancia == 0) return s("Nível instância não configurado");
    if (m.dataIntegracao.isNull()) return s("Sem integração");
    if (m.instancia.isEmpty() || m.instancia == QLatin1String("0")) return s("Instância inválida");
    if (!m.dataIntegracao.isNull()) return s("Monitorando");
    return s("Sem monitoramento");
}

CorStatus CorDoStatus(const QString& status)
{
    if (status == s("Sem integração")) return CorStatus::Pendente;
    if (status == s("Monitorando")) return CorStatus::Normal;
    return CorStatus::Problema;
}

// Pieces that are not numbers from 1 to 7 are dropped without notice: "2, 9,x" gives "Ter", since
// 9 is out of range and "x" converts to 0. Order and repetitions are kept as they came.
QString DiasParaTexto(const QString& dias)
{
    QStringList nomes;
    for (const QString& d : dias.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const int n = d.trimmed().toInt();
        if (n >= 1 && n <= 7) nomes << regrasvigilo::nomesDias().at(n - 1);
    }
    return nomes.join(QLatin1Char(','));
}

// Entries past the seventh are ignored and a shorter list is accepted; false, true, true gives
// "2,3", the form DiasParaTexto reads.
QString DiasMarcados(const QList<bool>& marcados)
{
    QStringList dias;
    for (int i = 0; i < marcados.size() && i < 7; ++i)
        if (marcados.at(i)) dias << QString::number(i + 1);
    return dias.join(QLatin1Char(','));
}

// Blank, rejected and unconvertible texts all come back as an invalid QDate, so the caller can't
// tell an empty filter from a mistyped one. A typed time is dropped.
QDate DataFiltroDigitada(const QString& texto)
{
    if (texto.trimmed().isEmpty() || !core::DataValida(texto, false, true)) return {};
    const auto dt = core::TextoParaDataHora(texto);
    return dt ? dt->date() : QDate();
}

QString TextoBuscaPeca(int buscaPeca)
{
    switch (buscaPeca) {
    case int(BuscaPeca::Pecas): return s("Peças");
    case int(BuscaPeca::Todos): return s("Todos");
    // A value outside the enumeration also reads as movements, so an unexpected stored number
    // still gets a text.
    default: return s("Andamentos");
    }
}

// Rewrites the three result fields from scratch, so it can run again on the same row. The count
// ends as -1 for a bad CNJ number, 0 when nothing can be followed, 1 for one kind of search and 2
// for both.
void CalculaIntegracao(LinhaResultadoRegra& l, const MarcasCredenciais& marcas,
                       const QHash<QString, TribunalIntegracao>& tribunais)
{
    l.integracao = 0;
    l.statusIntegracao.clear();
    l.siglaTribunal.clear();
    if (!publications::cnj::ConfereDigitoCNJ(l.numero)) {
        l.statusIntegracao = s("Número CNJ inválido");
        l.integracao = -1;
        return;
    }
    // The row keeps the first ten characters as decoded, while the lookup uses their upper-case
    // form, so the keys of tribunais must be in upper case to match.
    l.siglaTribunal = publications::cnj::DecodificaTribunalCNJ(l.numero).tribunal.left(10);
    const auto tribunal = tribunais.constFind(l.siglaTribunal.toUpper());
    const bool listado = tribunal != tribunais.constEnd();
    const bool soOutroAndamento = marcas.outroAndamentos && !marcas.robotAndamentos && !marcas.robotPecas;
    // An unlisted court counts as having movements, even with no mark set. The !listado test must
    // stay before tribunal->andamento, because the iterator may not be dereferenced when the court
    // was not found.
    if (soOutroAndamento || marcas.robotAndamentos || !listado || tribunal->andamento) {
        l.statusIntegracao = s("Andamentos");
        ++l.integracao;
    }
    // Documents need the court to be listed, unlike movements. With robotPecas set and a court
    // offering both, the text becomes "Andamentos | Peças " and the count 2.
    if (marcas.robotPecas && listado && tribunal->pecas) {
        l.statusIntegracao += s(" | Peças ");
        ++l.integracao;
    }
    if (l.statusIntegracao.isEmpty()) {
        l.statusIntegracao = s("Sem integração");
        l.integracao = 0;
    }
    // This comes last so that it overrides whatever was found above: without an instance level the
    // count returns to 0 and CriaRegra leaves the row out.
    if (!l.nivelInstancia) {
        l.statusIntegracao = s("Instância inválida");
        l.integracao = 0;
    }
}

bool TipoPesquisaLiberado(const MarcasCredenciais& m) { return m.robotPecas && (m.robotAndamentos || m.outroAndamentos); }

QList<MembroRegra> ListarProcessosRegra(db::Database& db, int regra)
{
    QList<MembroRegra> membros = ListaMembrosRegra(db, regra);
    // The status is worked out again on each listing from the member's fields, so it follows them
    // without being saved here.
    for (MembroRegra& m : membros) m.status = StatusMembro(m);
    return membros;
}

// Catches every std::exception, a lost connection included, and has already told the user when it
// answers false, so callers add no message of their own.
bool InserirProcessoRegra(db::Database& db, const ProcessoRegra& p)
{
    try {
        GravaProcessoRegra(db, p);
        return true;
    } catch (const std::exception& e) {
        regrasvigilo::mostraErro("Erro ao tentar criar processo na regra. ", e, s("Erro - Criação Regra"));
        return false;
    }
}

bool AdicionaPastaRegra(db::Database& db, const RegraVigilo& regra, const QString& pasta, const QString& usuario)
{
    const std::optional<PastaParaRegra> dados = LePastaParaRegra(db, pasta);
    if (!dados) {
        ui::warning(s("Número da pasta não encontrado !"));
        return false;
    }
    if (dados->numero.trimmed().isEmpty()) {
        ui::warning(s("Número do processo da pasta inválido !\nNº Processo : ") + dados->numero);
        return false;
    }
    // A folder belongs to one rule at a time when added by hand: it is refused even if the rule
    // found is the one being added to.
    if (const std::optional<int> outra = RegraDaPastaVigilo(db, pasta)) {
        ui::warning(s("Pasta já está associado a regra de número ") + QString::number(*outra) + s(" !"));
        return false;
    }
    core::GravaSegNaConexao(db, usuario, s("VigiloRegras"), s("Inserir"), pasta, dados->numero, QString());
    // The last argument asks for no replacement, since a folder that already has a rule was turned
    // away above.
    const ProcessoRegra p = regrasvigilo::processoDaRegra(regra, pasta, dados->numero, dados->instancia, usuario, false);
    return InserirProcessoRegra(db, p);
}

bool RetiraPastaRegra(db::Database& db, const MembroRegra& m, const QString& usuario)
{
    // A member without an integration date is removed without a question; declining the question
    // gives the same false as a failed removal.
    if (!m.dataIntegracao.isNull()
        && !ui::confirm(s("Deseja excluir a pasta ") + m.pasta + s("  da regra ?"), s(regrasvigilo::kAtencao),
                        ui::PromptKind::Warning))
        return false;
    try {
        RetiraMembroRegra(db, m.codigo, usuario);
        return true;
    } catch (const std::exception& e) {
        regrasvigilo::mostraErro("Erro ao tentar excluir a pasta da regra. ", e);
        return false;
    }
}

bool ExcluiRegra(db::Database& db, const RegraVigilo& regra, const QString& usuario)
{
    if (!ui::confirm(s("Deseja realmente excluir a regra ") + regra.nome + s(" ? "), s(regrasvigilo::kAtencao),
                     ui::PromptKind::Warning))
        return false;
    try {
        ApagaRegraVigilo(db, regra.codigo, usuario);
    } catch (const std::exception& e) {
        regrasvigilo::mostraErro("Erro ao tentar excluir a regra. ", e);
        return false;
    }
    ui::information(s("Regra excluída com sucesso !"));
    return true;
}

bool SalvaRegra(db::Database& db, const RegraVigilo& regra)
{
    // False means only that the user declined. An exception from GravaRegraVigilo is not turned
    // into a message here and goes on to the caller.
    if (!ui::confirm(s("Deseja realmente salvar a regra ?"), s(regrasvigilo::kAtencao))) return false;
    GravaRegraVigilo(db, regra);
    return true;
}

int CriaRegra(db::Database& db, const RegraVigilo& regra, const QList<LinhaResultadoRegra>& linhas, bool substitui,
              const QString& legendaSubstitui)
{
    // The name and the overwrite question are settled before the first write, so a 0 from either
    // leaves the database untouched.
    if (regra.nome.trimmed().isEmpty()) {
        ui::warning(s("Favor dígitar o nome da regra !"));
        return 0;
    }
    if (substitui
        && !ui::confirm(s("Atenção ! \nA opção \"") + legendaSubstitui
                            + s("\" está selecionada.\nTodas as configurações das pastas acima serão excluidas (Caso exista)."
                                "\nDeseja continuar ? "),
                        s(regrasvigilo::kAtencao), ui::PromptKind::Warning))
        return 0;
    int codigo = 0;
    try {
        codigo = InsereRegraVigilo(db, regra);
    } catch (const std::exception& e) {
        regrasvigilo::mostraErro("Erro ao tentar criar tabela de regra. ", e);
        return 0;
    }
    // Each member joins the rule the insert answered, so two rules named
    // alike with the same days keep their own members.
    RegraVigilo criada = regra;
    criada.codigo = codigo;
    for (const LinhaResultadoRegra& l : linhas) {
        // Rows counted 0 or -1 are passed over without a message. The number is checked again
        // because the count is only what the row carries, and it may not have been worked out from
        // this number.
        if (l.integracao <= 0 || !publications::cnj::ConfereDigitoCNJ(l.numero)) continue;
        const ProcessoRegra p = regrasvigilo::processoDaRegra(criada, l.pasta, l.numero, l.instanciaDistribuicao,
                                                              regra.usuario, substitui);
        // InserirProcessoRegra has already shown the error. If the second of three rows fails, the
        // first stays enrolled and the third is not tried.
        if (!InserirProcessoRegra(db, p)) return 0;
    }
    ui::prompts().ask(ui::PromptKind::Information, QString(), s("Regra criada com sucesso!"), ui::Buttons::Ok, ui::Answer::Ok);
    return codigo;
}

} // namespace lavrix::monitoring
