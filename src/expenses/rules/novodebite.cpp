/*
 * Works out the values an expense record takes when it is created and when the user picks a
 * folder, lawyer, account or the no-charge mark. The functions keep no state: they receive the
 * current values and return the new ones, and applying them is left to the caller. Installation
 * differences come from ComportamentoDebiteDaInstalacao. Where nullopt is returned for a sector,
 * no new sector is proposed. ValorConvertidoDebite is also the step behind the receipt values in
 * impressaodebite.cpp.
 */
#include "expenses/rules/novodebite.h"

#include "core/routines/texto.h"
#include "expenses/rules/debite.h"

namespace lavrix::expenses {

namespace {

// Separates the lines of descriptions and history with a lone carriage return, which
// DescricaoImpressaDebite later turns into a line feed for printing.
constexpr QChar retornoNovoDebite = u'\r';

} // namespace

// Returns the first match as a pointer into lista, so it is valid only while that list lives
// unchanged. A blank code gives nullptr even if the list holds a lawyer with a blank code.
const AdvogadoDebite* AchaAdvogadoDebite(const QList<AdvogadoDebite>& lista, const QString& codigo)
{
    if (codigo.trimmed().isEmpty()) return nullptr;
    for (const AdvogadoDebite& a : lista)
        if (a.codigo.trimmed().compare(codigo.trimmed(), Qt::CaseInsensitive) == 0) return &a;
    return nullptr;
}

QString ModeloDescricaoNovoDebite(const QString& instalacao)
{
    const QString proc = QStringLiteral("Proc.:") + QString(31, QLatin1Char(' ')) + QStringLiteral("Vara/Comarca:");
    switch (ComportamentoDebiteDaInstalacao(instalacao).modelo) {
    case ModeloDescricaoDebite::Nenhum: return {};
    case ModeloDescricaoDebite::Zorvic:
        return QStringLiteral("Descrição:") + retornoNovoDebite + proc + retornoNovoDebite + QStringLiteral("Tarefa:");
    case ModeloDescricaoDebite::Outros: break;
    }
    return QStringLiteral("Outra Parte:") + retornoNovoDebite + proc + retornoNovoDebite + QStringLiteral("Tarefa:");
}

// Later assignments override earlier ones, so the order of the blocks sets the priority: the
// user's lawyer, then the remembered last expense, then the description template and the fixed
// sector.
RegistroNovoDebite PreparaNovoDebite(const ContextoNovoDebite& c)
{
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(c.instalacao);
    const AdvogadoDebite* doUsuario = AchaAdvogadoDebite(c.advogados, c.advogadoUsuario);
    RegistroNovoDebite r;
    if (!c.todasUnidades) r.unidade = c.unidadeUsuario;
    // The lawyer set here matters for the integration layout, as the ordinary path assigns it
    // again below. The sector can survive there too, when the later block leaves it alone.
    if (perfil.advogadoDoUsuarioAoInserir && doUsuario) {
        r.advogado = doUsuario->codigo;
        r.setor = doUsuario->setor;
    }
    if (!c.uf.isEmpty()) r.uf = c.uf;
    // -1 stands for no city.
    if (c.cidade != -1) r.cidade = c.cidade;
    r.data = c.agora.date();
    // The integration layout leaves here, so it gets no remembered values, history line, login or
    // description template.
    if (c.layoutIntegracao) {
        r.valoresAdvZerados = true;
        r.primeirasOpcoes = true;
        return r;
    }
    r.advogado = c.advogadoUsuario;
    if (doUsuario) {
        if (!perfil.semSetorDoAdvogado && !c.utilizaSetorPastaNoDebite && !doUsuario->setor.trimmed().isEmpty())
            r.setor = doUsuario->setor;
        r.unidade = doUsuario->unidade;
    }
    const MemoriaUltimoDebite& m = c.memoria;
    // Memory counts only with both a valid date and a client. It replaces the lawyer but not the
    // sector or unit, which still come from the user's own lawyer.
    if (m.data.isValid() && !m.cliente.isEmpty() && !c.fichaTempoSimplificada) {
        r.data = m.data;
        r.advogado = m.advogado;
        r.tipoDeb = m.tipoDeb;
        r.obs = m.obs;
        // When the account is searched before the client, the remembered client is not carried
        // over.
        if (!c.pesquisarCtaIdentAntesCliente) r.cliente = m.cliente;
    }
    r.hist = LinhaHistoricoDebite(EventoHistorico::Inserido, c.agora, c.login);
    // A template overwrites the remembered description; that text survives only for installations
    // whose model is Nenhum.
    if (perfil.modelo != ModeloDescricaoDebite::Nenhum) {
        r.obs = ModeloDescricaoNovoDebite(c.instalacao);
        if (c.levarIdentCliParaDebite) r.obs += retornoNovoDebite + QStringLiteral("Identificador do Cliente:");
    }
    r.usuario = c.login;
    r.status = 0;
    // Placed last so that a fixed sector wins over the ones taken from the lawyer.
    if (!perfil.setorFixoNovo.isEmpty()) r.setor = perfil.setorFixoNovo;
    return r;
}

QString ProcessoPastaDebite(const PastaDebite& p)
{
    // The third number is preferred, then the second, then the first; one made of blanks counts as
    // missing.
    QString numero = p.numPrc3;
    if (numero.trimmed().isEmpty()) numero = p.numPrc2;
    if (numero.trimmed().isEmpty()) numero = p.numPrc1;
    return core::CompletaBrancos(numero, 30);
}

QString TextoPastaDebite(const PastaDebite& p, const QString& instalacao, bool levarIdentCli)
{
    const QString processo = ProcessoPastaDebite(p);
    QString texto;
    if (ComportamentoDebiteDaInstalacao(instalacao).textoPastaZorvic)
        texto = QStringLiteral("Descrição: ") + p.descricao + retornoNovoDebite + QStringLiteral("Proc.: ") + processo
                + QStringLiteral(" Vara/Comarca: ") + p.tribunal + QLatin1Char('/') + p.comarca + retornoNovoDebite;
    else
        texto = QStringLiteral("Outra Parte: ") + p.outraParte + retornoNovoDebite + QStringLiteral("Proc.: ") + processo
                + QStringLiteral(" Comarca/Tribunal/Vara: ") + p.comarca + QLatin1Char('/') + p.tribunal + QLatin1Char('/')
                + p.vara + retornoNovoDebite;
    if (!p.prConta.trimmed().isEmpty()) texto += QStringLiteral("Conta :") + p.prConta + retornoNovoDebite;
    if (levarIdentCli) texto += QStringLiteral("Identificador do Cliente: ") + p.refCliente;
    return texto;
}

PreenchimentoPasta PreencheDebiteDaPasta(const PastaDebite& p, const EntradaPreenchePasta& e)
{
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(e.instalacao);
    const QString texto = TextoPastaDebite(p, e.instalacao, e.levarIdentCli);
    PreenchimentoPasta r;
    r.prConta = p.prConta;
    r.obs = texto.trimmed().isEmpty() || perfil.mantemDescricaoAoPreencherPasta ? e.obsAtual : texto;
    r.cliente = p.cliente;
    // The sector is filled while inserting only. Under setorSempreDoAdvogado the folder's sector
    // is not used, even when the lawyer's is absent.
    if (e.inserindo) {
        if (perfil.setorSempreDoAdvogado) {
            if (e.setorAdvogadoCreditar) r.setor = *e.setorAdvogadoCreditar;
        } else if (e.utilizaSetorPastaNoDebite || e.advogadoAtualSemSetor) {
            r.setor = p.setor;
        }
    }
    if (!p.uf.trimmed().isEmpty()) r.uf = p.uf;
    if (p.idCidade > 0) r.cidade = p.idCidade;
    return r;
}

QString AvisoClienteExteriorDebite(bool exterior, int idioma)
{
    if (!exterior) return {};
    // Language 1 means Spanish here, and any other value gives the English notice.
    if (idioma == 1) return QStringLiteral("***  Cliente no exterior, Favor preencher a descrição em Espanhol  ***");
    return QStringLiteral("***  Cliente no exterior, Favor preencher a descrição em Inglês  ***");
}

// Here 1 is English and 2 is Spanish, unlike the idioma of AvisoClienteExteriorDebite. A notice
// about a client abroad is kept if it already asks for the invoice's language, otherwise it is
// replaced: the Spanish one with idiomaFatura 1 becomes the plain English request. The match is on
// the full text, so avisoAtual must be exactly what that function returned.
QString AvisoIdiomaFaturaDebite(const QString& avisoAtual, int idiomaFatura)
{
    if (idiomaFatura == 1) {
        if (avisoAtual == AvisoClienteExteriorDebite(true, 0)) return avisoAtual;
        return QStringLiteral("***  Favor preencher a descrição em Inglês  ***");
    }
    if (idiomaFatura == 2) {
        if (avisoAtual == AvisoClienteExteriorDebite(true, 1)) return avisoAtual;
        return QStringLiteral("***  Favor preencher a descrição em Espanhol ***");
    }
    return avisoAtual;
}

std::optional<QString> SetorAoSairAdvogado(const QString& instalacao, bool utilizaSetorPastaNoDebite, bool inserindo,
                                           const AdvogadoDebite* advogado, const QString& setorAtual,
                                           bool setorVazioExigido)
{
    if (!inserindo || !advogado) return std::nullopt;
    // With setorVazioExigido a sector already filled in is kept.
    if (setorVazioExigido && !setorAtual.trimmed().isEmpty()) return std::nullopt;
    if (ComportamentoDebiteDaInstalacao(instalacao).semSetorDoAdvogado || utilizaSetorPastaNoDebite) return std::nullopt;
    if (advogado->setor.trimmed().isEmpty()) return std::nullopt;
    return advogado->setor;
}

std::optional<QString> SetorAoEscolherConta(const EntradaContaDebite& e)
{
    const ComportamentoDebite& perfil = ComportamentoDebiteDaInstalacao(e.instalacao);
    if (perfil.contaSemSetor || !e.inserindo) return std::nullopt;
    // Returned before the client and account are checked, so under this profile the lawyer's
    // sector applies even with both blank, and nullopt passes through if there is none.
    if (perfil.setorSempreDoAdvogado) return e.setorAdvogadoCreditar;
    if (e.cliente.trimmed().isEmpty() || e.conta.trimmed().isEmpty()) return std::nullopt;
    const QString setor = e.setorConta.trimmed();
    // A code ending in a dot is not proposed: "02." gives nullopt, while " 02.1 " can be returned
    // as "02.1".
    if (setor.isEmpty() || setor.endsWith(QLatin1Char('.'))) return std::nullopt;
    // Once a folder is chosen, the account's sector is proposed only if utilizaSetorContaIdent is
    // set.
    if (e.pasta.trimmed().isEmpty() || e.utilizaSetorContaIdent) return setor;
    return std::nullopt;
}

ReacaoNaoCobrar ReageNaoCobrar(bool marcado, const QString& hist, const QDateTime& agora, const QString& login)
{
    ReacaoNaoCobrar r;
    r.status = marcado ? 2 : 0;
    // The event is appended after a separator, so the earlier history is kept; with an empty hist
    // the result begins with a carriage return.
    r.hist = hist + retornoNovoDebite
             + LinhaHistoricoDebite(marcado ? EventoHistorico::Bloqueado : EventoHistorico::Desbloqueado, agora, login);
    return r;
}

QString NomeClienteGradeDebite(const QString& nomeLinha, const QString& nomePainel)
{
    return nomeLinha.isEmpty() ? nomePainel : nomeLinha;
}

ExibicaoNomeClienteDebite ExibeNomeClienteDebite(bool editando, const QString& codigo, const QString& ultimoCodigo,
                                                 const QString& nomeMostrado)
{
    ExibicaoNomeClienteDebite e;
    if (!editando || codigo.trimmed().isEmpty()) return e;
    e.rotuloVisivel = false;
    // A lookup is asked for when the code changed or no name is shown yet, which spares a query on
    // each refresh of the same client. The caller has to keep ultimoCodigo up to date for this to
    // work.
    e.consulta = codigo.trimmed() != ultimoCodigo.trimmed() || nomeMostrado.isEmpty();
    return e;
}

Currency ValorConvertidoDebite(Currency valor, const QString& moedaRegistro, const ConversaoDebite& c,
                               const ConversorMoedaDebite& converte)
{
    // An empty converter is caught here, before it could be called.
    if (!c.multiplasMoedas || c.moeda.trimmed().isEmpty() || !c.data.isValid() || !converte) return valor;
    // Equal currencies skip the converter, so "USD " and "usd" leave the amount untouched.
    if (c.moeda.trimmed().compare(moedaRegistro.trimmed(), Qt::CaseInsensitive) == 0) return valor;
    const std::optional<Currency> r = converte(moedaRegistro.trimmed(), c.moeda.trimmed(), valor, c.data);
    // A failed conversion returns the stored amount, which the caller cannot tell from a converted
    // one by the result alone.
    return r ? *r : valor;
}

} // namespace lavrix::expenses
