/*
 * Computes a new sheet's starting values from a context and the lawyer's record, and decides
 * whether an existing sheet may be edited or deleted. Nothing here reads the database: the caller
 * gathers the facts first. In NovaFicha the order of steps matters, since later ones overwrite
 * earlier values or fill what is still empty.
 */
#include "timesheets/rules/novaficha.h"

namespace lavrix::timesheets {

FichaTempo NovaFicha(const ContextoNovaFicha& c, const AdvogadoFicha& adv)
{
    FichaTempo f;
    // 1-2
    f.status = OkParaCobranca;
    if (!c.todasUnidades) f.unidade = c.unidadeUsuario;
    f.revisado = false;
    // 3
    f.data = c.modoLista && c.dataCalendario.isValid() ? c.dataCalendario : c.agora.date();
    // 4
    f.advogado = c.advogadoUsuario;
    if (adv.cadastrado) {
        // The candidate stays empty when the parameter is off. A non-empty profile list that lacks
        // the candidate, even an empty one, then imposes its first sector: with a list of "1.3"
        // and "1.4" and a lawyer in "1.1", the sheet gets "1.3". Without a list the lawyer's own
        // sector stands.
        QString candidato = c.utilizaSetorCustoAdvogado ? adv.setor : QString();
        if (c.setoresPerfil && !c.setoresPerfil->isEmpty() && !c.setoresPerfil->contains(candidato))
            candidato = c.setoresPerfil->first();
        f.setor = candidato.isEmpty() ? adv.setor : candidato;
        if (c.comportamento.setor122Para112 && f.setor == QLatin1String("1.2.2")) f.setor = QStringLiteral("1.1.2");
        // The lawyer's unit beats the user's unit set above; a registered lawyer without one
        // leaves the sheet blank if units exist.
        if (!adv.unidade.isEmpty()) f.unidade = adv.unidade;
        else if (c.existemUnidades) f.unidade.clear();
    }
    // 5
    if (c.ultima.existe() && !c.fichaSimplificada && c.comportamento.carregaUltimaFicha) {
        f.tipo = c.ultima.tipo;
        f.obs = c.ultima.obs;
        // List mode carries over just the type and the description; date, lawyer and client keep
        // the values chosen so far.
        if (!c.modoLista) {
            f.data = c.ultima.data;
            f.advogado = c.ultima.advogado;
            if (!c.pesquisarCtaIdentAntesCliente) f.cliente = c.ultima.cliente;
        }
    }
    // 6-8
    f.tipoF = c.tarefa ? 1 : 0;
    f.valor = Currency();
    f.hist = HistoricoInsercao(c.modoLista, c.agora, c.usuario);
    f.usuario = c.usuario;
    f.tempo = QStringLiteral("00:00");
    f.tempoSimplificado = QStringLiteral("00:00");
    // 9
    if (f.tipo.isEmpty()) f.tipo = c.tipoPadrao;
    if (!c.comportamento.modeloDescricao.isEmpty() && f.obs.isEmpty()) f.obs = c.comportamento.modeloDescricao;
    return f;
}

QString HistoricoInsercao(bool modoLista, const QDateTime& agora, const QString& usuario)
{
    return (modoLista ? QStringLiteral("Ficha inserida (lista) em ") : QStringLiteral("Ficha inserida em "))
           + agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) + QStringLiteral(" por ") + usuario
           + QStringLiteral(" - (Lavrix)");
}

InicioEdicao PodeEditar(const FichaTempo& f, const QString& usuario, bool acessoAlterar, bool acessoTodas)
{
    // The right to change is tested first, because its refusal has a result of its own; ownership,
    // compared without regard to case, and billing share the other.
    if (!acessoAlterar) return InicioEdicao::SemAcesso;
    if (!acessoTodas && f.usuario.compare(usuario, Qt::CaseInsensitive) != 0) return InicioEdicao::Recusada;
    if (f.status == EmCobranca) return InicioEdicao::Recusada;
    return InicioEdicao::Permitida;
}

bool DadosEditaveis(const FichaTempo& f, const QString& usuario, bool acessoTodas)
{
    return f.status != EmCobranca && (acessoTodas || f.usuario.compare(usuario, Qt::CaseInsensitive) == 0);
}

RecusaApagar VerificaApagar(const std::optional<FichaTempo>& f, bool acessoApagar, bool bloqueiaEmCobranca)
{
    if (!f || f->numero <= 0) return RecusaApagar::NadaSelecionado;
    if (!acessoApagar) return RecusaApagar::SemAcesso;
    if (bloqueiaEmCobranca && f->status == EmCobranca) return RecusaApagar::EmCobranca;
    return RecusaApagar::Nenhuma;
}

QString MensagemRecusaApagar(RecusaApagar r)
{
    switch (r) {
    case RecusaApagar::NadaSelecionado: return QStringLiteral("Atenção! Nenhuma ficha selecionada para deleção, verifique.");
    case RecusaApagar::EmCobranca: return QStringLiteral("Não é permitido apagar fichas tempo em cobrança!");
    // Both give an empty text, so a caller must test the enum, not the message, to know whether
    // deletion may go on.
    case RecusaApagar::SemAcesso:
    case RecusaApagar::Nenhuma: break;
    }
    return {};
}

} // namespace lavrix::timesheets
