#include "ui_common/pickers/seletoresentrcad.h"

#include "core/serviceregistry.h"
#include "platform/ui/prompt.h"
#include "ui_common/pickers/resultadoseletor.h"
#include "ui_common/pickers/tform_entrada_contato_cliente.h"
#include "ui_common/pickers/tform_entrcad.h"
#include "ui_common/pickers/tform_entrfin.h"

#include <QHash>
#include <functional>

namespace lavrix::ui_common {

namespace {

using Entrada = std::function<QString(const PedidoSeletor&)>;

// The values a profile rule allows, as a condition on the list's key column.
db::SqlCondition permitidos(const PedidoSeletor& p, const QString& coluna)
{
    if (!p.permitidos) return {};
    QVariantList v;
    for (const QString& s : *p.permitidos) v << s;
    return db::SqlCondition::in(coluna, v);
}

// A comma list of states as the condition of the city lists.
db::SqlCondition estados(const QString& lista)
{
    const QStringList ufs = SeparaChaves(lista);
    if (ufs.isEmpty()) return {};
    QVariantList v;
    for (const QString& s : ufs) v << s;
    return db::SqlCondition::in(QStringLiteral("UF"), v);
}

TForm_entrcad& e() { return Form_entrcad(); }
TForm_entrFin& f() { return Form_entrFin(); }

const QHash<QString, Entrada>& entradas()
{
    using P = const PedidoSeletor&;
    static const QHash<QString, Entrada> t = {
        // clients and suppliers
        {"Iniciacli", [](P p) { return e().Iniciacli(p.atual, p.multiplo); }},
        {"PesquisaCliente", [](P p) { return e().PesquisaCliente(p.atual); }},
        {"IniciaCliAtivos", [](P p) { return e().IniciaCliAtivos(p.atual, p.multiplo); }},
        {"IniciaCliAtivosPesquisa", [](P p) { return e().IniciaCliAtivosPesquisa(p.atual, p.multiplo); }},
        {"IniciaCliAtivosPRConta",
         [](P p) { return e().IniciaCliAtivosPRConta(p.argumento.isEmpty() ? p.atual : p.argumento); }},
        {"Iniciafor", [](P p) { return e().Iniciafor(p.atual, p.argumento); }},
        {"IniciaforPesquisa", [](P p) { return e().IniciaforPesquisa(p.atual, p.argumento); }},
        // case folders
        {"IniciaPasta", [](P p) { return e().IniciaPasta(p.argumento); }},
        {"IniciaPastaFiltro", [](P p) { return e().IniciaPastaFiltro(p.argumento, p.texto); }},
        {"IniciaPastaIDForm",
         [](P p) {
             bool ok = false;
             const int tipo = p.texto.toInt(&ok);
             return e().IniciaPastaIDForm(p.argumento, ok ? tipo : -1);
         }},
        {"IniciaPastaCliente", [](P p) { return e().IniciaPastaCliente(p.argumento, p.texto); }},
        // client accounts and contracts
        {"IniciaCon", [](P p) { return e().IniciaCon(p.argumento, p.multiplo); }},
        {"IniciaProjetoConta", [](P p) { return e().IniciaCon(p.argumento, p.multiplo); }},
        {"IniciaConAtiva", [](P p) { return e().IniciaConAtiva(p.argumento); }},
        {"IniciaConAtivaSetor", [](P p) { return e().IniciaConAtivaSetor(p.argumento, p.texto); }},
        {"IniciaConFTDebite", [](P p) { return e().IniciaConFTDebite(p.argumento, p.texto, p.somenteAtivos); }},
        {"IniciaConSemCli",
         [](P p) {
             QString cliente = p.argumento, conta;
             if (!e().IniciaConSemCli(p.atual, cliente, p.comparacao, p.multiplo, conta)) return p.atual;
             return cliente + QLatin1Char(';') + conta;
         }},
        {"IniciaContrato", [](P p) { return e().IniciaContrato(p.argumento, p.atual, p.multiplo); }},
        {"IniciaContratoAtivo", [](P p) { return e().IniciaContratoAtivo(p.argumento, p.atual, p.multiplo); }},
        {"IniciaWorkFlowContrato", [](P p) { return e().IniciaWorkFlowContrato(p.atual); }},
        {"IniciaWorkFlowContratoRegras", [](P p) { return e().IniciaWorkFlowContratoRegras(p.atual); }},
        // people and parties
        {"IniciaAdv", [](P p) { return e().IniciaAdv(p.atual, p.multiplo, permitidos(p, QStringLiteral("Codigo"))); }},
        {"IniciaAdvAtivo", [](P p) { return e().IniciaAdvAtivo(p.atual, p.multiplo); }},
        {"IniciaAdvAgenda", [](P p) { return e().IniciaAdvAgenda(p.atual); }},
        {"IniciaSocio", [](P p) { return e().IniciaSocio(p.atual); }},
        {"IniciaUsuarios", [](P p) { return e().IniciaUsuarios(p.atual, p.multiplo); }},
        {"IniciaContato", [](P p) { return e().IniciaContato(p.atual); }},
        {"IniciaSolicitante", [](P p) { return e().IniciaSolicitante(p.argumento, p.atual); }},
        {"IniciaOutraParte", [](P p) { return e().IniciaOutraParte(p.atual); }},
        {"IniciaParteEnvolvida", [](P p) { return e().IniciaOutraParte(p.atual); }},
        {"IniciaNaoClienteTabelado", [](P p) { return e().IniciaNaoClienteTabelado(p.atual); }},
        // movement codes and catalogues
        {"IniciaTipoMov",
         [](P p) { return e().IniciaTipoMov(p.atual, p.multiplo, permitidos(p, QStringLiteral("Codigo")), p.argumento); }},
        {"IniciaTipoMovFormWeb", [](P p) { return e().IniciaTipoMovFormWeb(p.atual); }},
        {"IniciaTipoDebite", [](P p) { return e().IniciaTipoDebite(p.atual); }},
        {"IniciaStatusWorkflow", [](P p) { return e().IniciaStatusWorkflow(p.atual); }},
        {"IniciaSubStatusWorkflow", [](P p) { return e().IniciaSubStatusWorkflow(p.atual); }},
        {"IniciaTribunais", [](P p) { return e().IniciaTribunais(p.atual, p.multiplo); }},
        {"IniciaInstancia", [](P p) { return e().IniciaInstancia(p.atual, p.multiplo); }},
        {"IniciaPossibilidadePerda", [](P p) { return e().IniciaPossibilidadePerda(p.atual, p.multiplo); }},
        {"IniciaPsucesso", [](P p) { return e().IniciaPossibilidadePerda(p.atual, p.multiplo); }},
        {"IniciaObjetos", [](P p) { return e().IniciaObjetos(p.atual, p.multiplo); }},
        {"IniciaObjeto", [](P p) { return e().IniciaObjetos(p.atual, p.multiplo); }},
        {"IniciaRito", [](P p) { return e().IniciaRito(p.atual, p.multiplo); }},
        {"IniciaEsfera", [](P p) { return e().IniciaEsfera(p.atual, p.multiplo); }},
        {"IniciaFase", [](P p) { return e().IniciaFase(p.atual, p.multiplo, permitidos(p, QStringLiteral("Codigo"))); }},
        {"IniciaTipoP", [](P p) { return e().IniciaTipoP(p.atual, p.multiplo, p.pareceres); }},
        {"IniciaSetor", [](P p) { return e().IniciaSetor(p.atual, p.multiplo); }},
        {"IniciaTodosSetor", [](P p) { return e().IniciaTodosSetor(p.atual, p.multiplo); }},
        {"IniciaTipoServico", [](P p) { return e().IniciaTipoServico(p.atual); }},
        {"IniciaDecisao", [](P p) { return e().IniciaDecisao(p.atual); }},
        // The statistics screen's decision picker searches in its own context.
        {"IniciaDecisaoEstatistica",
         [](P p) {
             e().ContextoDecisao = QStringLiteral("EstatisticaSaneamento");
             const QString codigo = e().IniciaDecisao(p.atual);
             e().ContextoDecisao.clear();
             return codigo;
         }},
        {"IniciaTipoDemanda", [](P p) { return e().IniciaTipoDemanda(p.atual, p.multiplo); }},
        {"IniciaPrioridade", [](P p) { return e().IniciaPrioridade(p.atual, p.multiplo); }},
        {"IniciaCausaPedir", [](P p) { return e().IniciaCausaPedir(p.atual, p.multiplo); }},
        {"IniciaCausaReal", [](P p) { return e().IniciaCausaReal(p.atual, p.multiplo); }},
        {"IniciaMotivoObjeto", [](P p) { return e().IniciaMotivoObjeto(p.atual, p.argumento, p.multiplo); }},
        {"IniciaClacificacaoPasta", [](P p) { return e().IniciaClacificacaoPasta(p.atual, p.multiplo); }},
        {"IniciaClassificacao", [](P p) { return e().IniciaClacificacaoPasta(p.atual, p.multiplo); }},
        {"IniciaHierarquia", [](P p) { return e().IniciaHierarquia(p.atual, p.multiplo); }},
        {"IniciaMoeda", [](P p) { return e().IniciaMoeda(p.atual, p.multiplo); }},
        {"IniciaTipoDocto", [](P p) { return e().IniciaTipoDocto(p.atual, p.multiplo); }},
        {"IniciaBanco", [](P p) { return e().IniciaBanco(p.atual, p.multiplo); }},
        {"IniciaTipoContaBanco", [](P p) { return e().IniciaTipoContaBanco(p.atual, p.argumento); }},
        // units, places and products
        {"IniciaUnidade", [](P p) { return e().IniciaUnidade(p.atual, p.multiplo); }},
        {"IniciaUnidadeAtiva", [](P p) { return e().IniciaUnidadeAtiva(p.atual); }},
        // The unit's name and CNPJ joined by a tab (TextoUnidadeEndereco);
        // the current name when cancelled.
        {"IniciaUnidadeEndereco",
         [](P p) {
             EnderecoUnidade u;
             return e().IniciaUnidadeEndereco(p.atual, u) ? u.razao + QLatin1Char('\t') + u.cnpj : p.atual;
         }},
        {"IniciaPlanta", [](P p) { return e().IniciaPlanta(p.atual, p.multiplo); }},
        {"IniciaCapitais", [](P p) { return e().IniciaCapitais(p.atual, p.multiplo, estados(p.argumento)); }},
        {"IniciaCidades", [](P p) { return e().IniciaCidades(p.atual, p.multiplo, estados(p.argumento)); }},
        {"IniciaUF", [](P p) { return e().IniciaUF(p.atual, p.multiplo); }},
        {"IniciaMun", [](P p) { return e().IniciaMun(p.atual); }},
        {"IniciaPlaca", [](P p) { return e().IniciaPlaca(p.atual); }},
        {"IniciaProduto", [](P p) { return e().IniciaProduto(p.atual); }},
        {"IniciaProdutoCliente", [](P p) { return e().IniciaProdutoCliente(p.argumento, p.atual); }},
        // validators
        {"askcad", [](P p) { return e().askcad(p.atual); }},
        {"askFor", [](P p) { return e().askFor(p.atual); }},
        {"askPasta", [](P p) { return e().askPasta(p.atual); }},
        // the client-contact picker
        {"IniciaCliContato", [](P p) { return Form_entrada_Contato_Cliente().IniciaCliContato(p.atual); }},
        // the financial picker
        {"IniciaLan", [](P p) { return f().IniciaLan(p.atual); }},
        {"IniciaLanAtivos", [](P p) { return f().IniciaLanAtivos(p.atual); }},
        {"IniciaLanCPR", [](P p) { return f().IniciaLanCPR(p.atual); }},
        {"IniciaSet", [](P p) { return f().IniciaSet(p.atual); }},
        {"IniciaSetPesquisa", [](P p) { return f().IniciaSetPesquisa(p.atual); }},
        {"IniciaSetMerrow", [](P p) { return f().IniciaSetMerrow(p.atual); }},
        {"IniciaSetMerrowPesquisa", [](P p) { return f().IniciaSetMerrowPesquisa(p.atual); }},
        {"IniciaSetAtivos", [](P p) { return f().IniciaSetAtivos(p.atual); }},
        {"IniciaSetAtivosPesquisa", [](P p) { return f().IniciaSetAtivosPesquisa(p.atual); }},
        // within a unit: the unit's PU_ID as the argument (none: every sector)
        {"IniciaSetUnidade", [](P p) { return f().IniciaSetUnidade(p.atual, p.argumento.toInt()); }},
        {"IniciaSetMerrowUnidade", [](P p) { return f().IniciaSetMerrowUnidade(p.atual, p.argumento.toInt()); }},
        {"IniciaSetAtivosUnidade", [](P p) { return f().IniciaSetAtivosUnidade(p.atual, p.argumento.toInt()); }},
        {"IniciaBan", [](P p) { return f().IniciaBan(p.atual); }},
        {"IniciaBanAtivo", [](P p) { return f().IniciaBanAtivo(p.atual); }},
        {"IniciaBanMoeda", [](P p) { return f().IniciaBanMoeda(p.atual, p.argumento); }},
        {"IniciaBanMoedaAtivo", [](P p) { return f().IniciaBanMoedaAtivo(p.atual, p.argumento); }},
        {"IniciaBanPagFor", [](P p) { return f().IniciaBanPagFor(p.atual, p.argumento); }},
    };
    return t;
}

} // namespace

bool SeletoresEntrcad::conhece(const QString& operacao) { return entradas().contains(operacao); }

QString SeletoresEntrcad::escolhe(const PedidoSeletor& pedido)
{
    const auto it = entradas().constFind(pedido.operacao);
    if (it == entradas().cend()) {
        ui::information(core::notAvailableMessage());
        return pedido.atual;
    }
    return (*it)(pedido);
}

void instalaSeletores() { core::installService<Seletores>(std::make_shared<SeletoresEntrcad>()); }

} // namespace lavrix::ui_common
