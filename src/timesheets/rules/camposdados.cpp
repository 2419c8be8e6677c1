/*
 * Applies the rules that run when the user leaves a field of the entry form, and decides which
 * rows the pick lists offer. The leave rules change the entry in place and return what the screen
 * has to show, ask or refuse, so they touch no widgets themselves. Later steps may overwrite what
 * earlier ones set, which makes the order of the assignments part of the rule. Installation
 * differences are looked up by installation name and switch single steps on or off.
 */
#include "timesheets/rules/camposdados.h"

#include "timesheets/rules/diferencasficha.h"
#include "timesheets/rules/valorficha.h"

namespace lavrix::timesheets {

namespace {

// Shortens the lookup for rules that hold the whole context; the functions that receive just the
// installation name call TemDiferencaFicha directly.
bool temDiferencaCampo(const ContextoCamposFicha& c, DiferencaFicha d) { return TemDiferencaFicha(c.instalacao, d); }

const QString kAvisoExteriorIngles = QStringLiteral("***  Cliente no exterior, Favor preencher a descrição em Inglês  ***");
const QString kAvisoExteriorEspanhol = QStringLiteral("***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***");

// The invoice language has the last word over the client's own language. The two codes are
// numbered differently: 1 means Spanish in idioma but English in idiomaFatura. A client abroad
// with 1 in both first gets the Spanish notice and ends with the plain English one. When both
// agree on the language, the longer notice about the client abroad stays.
QString avisoIdiomaCliente(const ClienteCamposFicha& cli)
{
    QString aviso;
    if (cli.exterior) aviso = cli.idioma == 1 ? kAvisoExteriorEspanhol : kAvisoExteriorIngles;
    if (cli.idiomaFatura == 1 && aviso != kAvisoExteriorIngles) aviso = QStringLiteral("***  Favor preencher a descrição em Inglês  ***");
    if (cli.idiomaFatura == 2 && aviso != kAvisoExteriorEspanhol) aviso = QStringLiteral("***  Favor preencher a descrição em Espanhol ***");
    return aviso;
}

} // namespace

void SaidaAdvogado(const ContextoCamposFicha& c, FichaTempo& f, const QString& setorAdvogado)
{
    if (c.inserindo && (f.setor.isEmpty() || temDiferencaCampo(c, DiferencaFicha::SetorSempreDoAdvogado))) {
        f.setor = setorAdvogado;
        if (temDiferencaCampo(c, DiferencaFicha::Setor112Como122) && f.setor == QLatin1String("1.1.2")) f.setor = QStringLiteral("1.2.2");
    }
    // Also runs when editing, and after the mapping above, so with this parameter the lawyer's
    // sector is stored exactly as given.
    if (c.utilizaSetorCustoAdvogado) f.setor = setorAdvogado;
}

DesfechoSaidaCliente SaidaCliente(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f, const QString& clienteAnterior)
{
    DesfechoSaidaCliente d;
    const ClienteCamposFicha cli = LeClienteCamposFicha(db, f.cliente);
    if (c.inserindo) d.aviso = avisoIdiomaCliente(cli);
    // Compared with the client whose requesters the screen holds, so leaving the field unchanged
    // causes no reload.
    d.recarregaSolicitantes = f.cliente != clienteAnterior;
    if (c.clienteSetor && f.setor.isEmpty()) f.setor = cli.setor;
    if (c.inserindo && f.valor != Currency()) f.valor = Currency();
    d.focaConta = c.fichaSimplificada && temDiferencaCampo(c, DiferencaFicha::ClienteSegueParaConta);
    if (c.inserindo) AplicaStatusPadrao(db, c.instalacao, f);
    return d;
}

DesfechoSaidaPasta SaidaPasta(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f, const QString& setorAdvogado)
{
    DesfechoSaidaPasta d;
    // The candidate is the sector that takes precedence over the folder's own. A profile with
    // sectors replaces a candidate outside its list, including an empty one, with its first
    // sector; an empty profile list changes nothing.
    QString candidato = c.utilizaSetorCustoAdvogado ? setorAdvogado : QString();
    if (c.setoresPerfil && !c.setoresPerfil->isEmpty() && !c.setoresPerfil->contains(candidato))
        candidato = c.setoresPerfil->first();
    // An empty folder is not an error: the entry stays as it is and the description comes back
    // empty.
    if (f.pasta.isEmpty()) return d;
    if (c.fichaSimplificada && c.inserindo) {
        // A short folder code is typed after the client's short code.
        const QString curto = LeClienteCamposFicha(db, f.cliente).shortCode;
        const QString completo = curto + QLatin1Char('-') + f.pasta;
        // With short code "ABC", a typed "12" is tried as "ABC-12", while "ABC-12" is not prefixed
        // again. If the longer code is not found, the typed one stays and is looked up as it
        // stands below.
        if (!curto.isEmpty() && !f.pasta.startsWith(curto + QLatin1Char('-'))) {
            if (const auto p = LePastaCamposFicha(db, completo)) {
                f.pasta = completo;
                f.cliente = p->cliente;
            }
        }
    }
    const std::optional<PastaCamposFicha> pasta = LePastaCamposFicha(db, f.pasta);
    if (!pasta) {
        d.erro = QStringLiteral("Pasta \"%1\" não Cadastrada.").arg(f.pasta);
        return d;
    }
    // A folder without a sector leaves the entry's sector alone, even when there is a candidate.
    if (!pasta->setor.isEmpty() && !temDiferencaCampo(c, DiferencaFicha::SetorSempreDoAdvogado))
        f.setor = candidato.isEmpty() ? pasta->setor : candidato;
    if (!pasta->conta.isEmpty()) f.prConta = pasta->conta;
    // Text already typed is never replaced; blanks alone count as no text. Parts the folder lacks
    // are left out, so a folder with just a case and a court gives two lines.
    if (c.inserindo && f.obs.trimmed().isEmpty() && temDiferencaCampo(c, DiferencaFicha::DescricaoPelaPasta)) {
        QStringList linhas;
        if (!pasta->descricao.isEmpty()) linhas << QStringLiteral("Caso: ") + pasta->descricao;
        if (!pasta->processo.isEmpty()) linhas << QStringLiteral("Processo: ") + pasta->processo;
        if (!pasta->vara.isEmpty()) linhas << QStringLiteral("Vara: ") + pasta->vara;
        f.obs = linhas.join(QLatin1Char('\n'));
    }
    if (c.inserindo) AplicaStatusPadrao(db, c.instalacao, f);
    if (f.cliente.isEmpty()) f.cliente = pasta->cliente;
    d.descricao = pasta->descricao;
    return d;
}

std::optional<QString> RecusaContaSemCliente(const ContextoCamposFicha& c, const FichaTempo& f)
{
    if (f.cliente.isEmpty() && !c.pesquisarCtaIdentAntesCliente) return QStringLiteral("É necessário selecionar um cliente");
    return std::nullopt;
}

DesfechoConta SaidaConta(db::Database& db, const ContextoCamposFicha& c, FichaTempo& f)
{
    DesfechoConta d;
    if (f.prConta.isEmpty()) return d;
    if ((d.erro = RecusaContaSemCliente(c, f))) return d;
    // Reached without a client just when the parameter allows it, since the refusal above returns
    // otherwise. One match is taken at once; several go back for the user to pick from, and no
    // match leaves the list empty.
    if (f.cliente.isEmpty()) {
        const QStringList clientes = ClientesDaConta(db, f.prConta);
        if (clientes.size() == 1) f.cliente = clientes.first();
        else d.clientes = clientes;
    }
    if (!f.cliente.isEmpty() && temDiferencaCampo(c, DiferencaFicha::SetorDaConta)) {
        const QString setor = SetorDaContaCliente(db, f.cliente, f.prConta);
        if (!setor.isEmpty()) f.setor = setor;
    }
    return d;
}

QString SaidaSetor(const QString& instalacao, const QString& setor, std::optional<bool> ativo)
{
    // An unknown state (no value) compares unequal to true, so it is cleared like an inactive
    // sector.
    if (!setor.isEmpty() && ativo != true && TemDiferencaFicha(instalacao, DiferencaFicha::LimpaSetorInativo)) return {};
    return setor;
}

HoraDigitada LeHoraDigitada(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty() || t == QLatin1String(":")) return {};
    // This exact text leaves the stored time untouched, unlike the other unusable texts, which
    // clear it.
    if (t == QLatin1String("30/12/1899")) return {HoraDigitada::Mantem, {}};
    QString digitos;
    for (QChar ch : t)
        if (ch.isDigit()) digitos += ch;
    // Exactly four digits are needed once separators are dropped: "0930" and "09:30" both give
    // 09:30, but "9:30" has three and clears the time. "24:00" has four yet is no valid QTime, so
    // it clears too.
    if (digitos.size() != 4) return {};
    const QTime h(digitos.left(2).toInt(), digitos.mid(2).toInt());
    if (!h.isValid()) return {};
    return {HoraDigitada::Define, h};
}

std::optional<QString> RecusaTipoServico(std::optional<bool> ativo)
{
    // Refuses a type known to be inactive; an unknown state passes, unlike in SaidaSetor.
    if (ativo == false) return QStringLiteral("O Tipo de Serviço selecionado está inativo.");
    return std::nullopt;
}

bool AdvogadoOferecido(const QString& instalacao, const ItemListaFicha& a, const std::optional<QStringList>& perfil)
{
    if (!a.ativo) return false;
    if (a.correspondente && TemDiferencaFicha(instalacao, DiferencaFicha::AdvogadosSemCorrespondentes)) return false;
    // No profile list means no limit, whereas a list that is present but empty offers nobody.
    return !perfil || perfil->contains(a.codigo);
}

bool SetorOferecido(const QString& instalacao, bool somenteAtivos, const ItemListaFicha& s, const std::optional<QStringList>& perfil)
{
    if (!s.ativo && (somenteAtivos || TemDiferencaFicha(instalacao, DiferencaFicha::SomenteSetoresAtivos))) return false;
    return !perfil || perfil->contains(s.codigo);
}

bool TipoServicoOferecido(const ItemListaFicha& t, const QStringList& vinculados)
{
    // Linked types decide alone, so an inactive type is offered when it is linked and an active
    // one is not when it is missing from the links.
    if (!vinculados.isEmpty()) return vinculados.contains(t.codigo);
    return t.ativo;
}

} // namespace lavrix::timesheets
