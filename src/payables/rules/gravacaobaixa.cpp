#include "payables/rules/gravacaobaixa.h"

#include "core/access/accesscodes.h"
#include "core/routines/verificaregistros.h"
#include "platform/ui/prompt.h"

namespace lavrix::payables {

namespace {

QString sg(const char* t) { return QString::fromUtf8(t); }

bool vazioBaixa(const QString& t) { return t.trimmed().isEmpty(); }

VerificacaoBaixa recusaBaixa(CampoBaixa foco = CampoBaixa::Nenhum) { return {false, foco}; }

} // namespace

bool PodeEditarBaixa(const Baixa& b, const AmbienteBaixa& a)
{
    if (b.identCpr > 0) {
        if (!a.acesso(QString::fromLatin1(core::access::BaixaMestreCPR), false)) {
            ui::error(sg(MensagemMestreEdicaoRecusada));
            return false;
        }
        if (!ui::confirm(sg(PerguntaMestreEdicao))) return false;
    }
    if (!a.mesAberto(b.dtBaixa)) return false;
    return a.acesso(QString::fromLatin1(core::access::BaixaAltera), true);
}

bool PodeApagarBaixa(const Baixa& b, const AmbienteBaixa& a)
{
    if (!a.mesAberto(b.dtBaixa)) return false;
    if (b.identCpr <= 0) {
        if (!a.acesso(QString::fromLatin1(core::access::BaixaApaga), true)) return false;
    } else if (a.acesso(QString::fromLatin1(core::access::BaixaMestreCPR), false)) {
        if (!ui::confirm(sg(PerguntaMestreExclusao))) return false;
    } else {
        ui::error(sg(MensagemMestreExclusaoRecusada));
        return false;
    }
    return ui::confirm(sg("Apagar este registro?"));
}

VerificacaoBaixa VerificaGravacaoBaixa(db::Database& db, Baixa& b, const std::optional<Baixa>& anterior,
                                       const AmbienteBaixa& a)
{
    const bool inserindo = !anterior.has_value();
    // 1. A document number already used by a payment of the same kind.
    if (a.bloqueioNumDocDupl && inserindo && !core::NumDocDisponivel(db, b.numdoc, b.tipo, true)) {
        ui::warning(sg("O Nº documento ") + b.numdoc + sg(" já foi lançado no sistema.") + QLatin1Char('\r') +
                    sg("Favor digitar outro número."));
        return recusaBaixa(CampoBaixa::NumDoc);
    }
    // 2. The alerts of each date that changed.
    const struct {
        const char* rotulo;
        QDateTime Baixa::*campo;
    } datas[] = {{"Pagamento", &Baixa::dtBaixa}, {"Competência", &Baixa::dtCompet}, {"Compensação", &Baixa::dtConcil}};
    for (const auto& d : datas) {
        const QDateTime& valor = b.*(d.campo);
        if (!inserindo && valor == (*anterior).*(d.campo)) continue;
        if (a.alertaData && !a.alertaData(sg(d.rotulo), valor)) return recusaBaixa();
    }
    // 3. The required values (blanks count as empty).
    const struct {
        bool vazio;
        const char* mensagem;
        CampoBaixa foco;
    } obrigatorios[] = {
        {vazioBaixa(b.tipodoc), "Favor selecionar o tipo de documento !", CampoBaixa::TipoDoc},
        {vazioBaixa(b.numdoc), "Favor preencher o número do documento !", CampoBaixa::NumDoc},
        {!b.dtBaixa.isValid(), "Favor digitar a data de pagamento !", CampoBaixa::DtBaixa},
        {!b.dtCompet.isValid(), "Favor digitar a data de competência !", CampoBaixa::DtCompet},
        {vazioBaixa(b.tipolan), "Favor selecionar o tipo de lançamento !", CampoBaixa::TipoLan},
        {vazioBaixa(b.centro), "Favor selecionar o centro de custo !", CampoBaixa::Centro},
        {vazioBaixa(b.cliente), "Favor selecionar o cliente\\fornecedor !", CampoBaixa::Cliente},
        {vazioBaixa(b.portador), "Favor selecionar o banco\\portador !", CampoBaixa::Portador},
    };
    for (const auto& o : obrigatorios)
        if (o.vazio) {
            ui::warning(sg(o.mensagem));
            return recusaBaixa(o.foco);
        }
    // 4. The screen's required controls.
    if (a.camposObrigatorios && !a.camposObrigatorios()) return recusaBaixa();
    // 5. A blocked or inactive client on insert.
    if (inserindo && core::ClienteBloqueado(db, b.cliente)) {
        ui::warning(sg("Cliente está bloqueado, não será possível inserir a Baixa."));
        return recusaBaixa(CampoBaixa::Cliente);
    }
    if (inserindo && core::ClienteInativo(db, b.cliente)) {
        ui::warning(sg("Cliente está inativo, não será possível inserir a Baixa."));
        return recusaBaixa(CampoBaixa::Cliente);
    }
    // 6. The closed month.
    if (!a.mesAberto(b.dtBaixa)) return recusaBaixa(CampoBaixa::DtBaixa);
    // 7. The kind of the entry type.
    if (const std::optional<QString> tipo = TipoDoTipoLancamento(db, b.tipolan); tipo && !tipo->isEmpty()) b.tipo = *tipo;
    // 8. A transfer to its own account.
    if (b.tipolan == QLatin1String("TRANSF") && b.cliente == b.portador) {
        ui::error(sg("Banco de destino e o portador (origem) não podem ser o mesmo para transferência"));
        return recusaBaixa(CampoBaixa::Cliente);
    }
    // 9. The unit where the profile requires it.
    if (a.exigeUnidade && vazioBaixa(b.unidade)) {
        ui::information(sg("O campo unidade é obrigatório."));
        return recusaBaixa(CampoBaixa::Unidade);
    }
    // 10. An inactive sector asks first.
    if (const std::optional<bool> ativo = SetorAtivo(db, b.centro); ativo && !*ativo)
        if (!ui::confirm(sg("O Setor de Custo está inativo, deseja continuar?"))) return recusaBaixa(CampoBaixa::Centro);
    // 11. The currency of the bearer account.
    if (a.multiplasMoedas && b.tipolan != a.lanIpi) {
        QString moeda = MoedaDaConta(db, b.portador);
        if (moeda.isEmpty()) moeda = sg("R$");
        b.moeda = moeda;
        b.dataCambio = b.dtBaixa;
        b.valorCambio = moeda == QLatin1String("R$") || !a.valorMoeda ? *Currency::parse(u"1")
                                                                      : a.valorMoeda(moeda, b.dtBaixa.date());
    }
    // 12. The origin fields of a new payment.
    if (inserindo) {
        if (vazioBaixa(b.tipodocOr)) b.tipodocOr = b.tipodoc;
        if (vazioBaixa(b.numDocOr)) b.numDocOr = b.numdoc;
    }
    // 13. The history line of a changed value.
    if (!inserindo && anterior->valor && b.valor && *anterior->valor != *b.valor) {
        const QString linha = LinhaAlteracaoValorBaixa(a.usuario, a.hoje, *anterior->valor, *b.valor);
        b.historico = b.historico.isEmpty() ? linha : b.historico + QLatin1Char('\r') + linha;
    }
    return {true, CampoBaixa::Nenhum};
}

QString LinhaAlteracaoValorBaixa(const QString& usuario, const QDate& hoje, const Currency& anterior,
                                 const Currency& atual)
{
    return sg("Alteração no valor da baixa feita por ") + usuario + sg(" em ") + hoje.toString(sg("dd/MM/yyyy")) +
           sg(". Valor anterior: ") + anterior.toBr(2) + sg(" - Valor atual: ") + atual.toBr(2);
}

} // namespace lavrix::payables
