/*
 * Gathers the invoicing screen's fields, the installation profile and database lookups into the
 * plain structures that the expense layouts print. The class answers the screen's requests for the
 * two expense invoices, the related-folder invoice and the cover, and the free functions feed the
 * Merrow summary and Yelvar's receipt. The expense layouts start from the common invoice data of
 * MontaFaturaDebImpressa, taken as a fresh print and then completed with the expenses passed in.
 * The objects hold no state of their own, so a report reflects the screen at the moment it is
 * asked for.
 */
#include "expenses/screens/layoutsdespesatela.h"

#include "billing/data/layoutfaturafichadados.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/files/profilefile.h"
#include "core/routines/ajusteperfil.h"
#include "core/routines/clienteexterior.h"
#include "core/routines/contadores.h"
#include "core/routines/localfiles.h"
#include "core/session.h"
#include "core/money/valormoeda.h"
#include "expenses/data/pastasrelacionadasdados.h"
#include "expenses/reports/faturapastarelacionada.h"
#include "expenses/reports/layoutsdespesadeb.h"
#include "expenses/screens/impressaofaturadebtela.h"
#include "expenses/screens/layoutsdespesafaturadeb.h"
#include "expenses/screens/painelfiltrosfaturadeb.h"
#include "expenses/screens/panels/painelcancelafaturadeb.h"
#include "expenses/screens/tform_faturadeb.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/prompt.h"
#include "shell/main/instalacao.h"

#include <QLineEdit>

namespace lavrix::expenses {

using ::lavrix::text::s;

namespace {

// Reads numbered keys starting at 1: prefix "Linha" with quantas 6 reads Linha1 to Linha6. An
// entry is added for each key whatever its value, so the list has quantas lines and a line keeps
// its position.
QStringList linhasInstalacaoDesp(const char* secao, const char* prefixo, int quantas)
{
    const core::ProfileFile ini(core::LocalFiles::readPath(s("Instalacao.ini")));
    QStringList r;
    for (int i = 1; i <= quantas; ++i)
        r << ini.value(QString::fromLatin1(secao), QString::fromLatin1(prefixo) + QString::number(i));
    return r;
}

// The invoice of the screen with these expenses, their lawyers' names and
// the amount mask of the first client's English flag.
FaturaDebImpressa faturaDespesaTela(TForm_FaturaDeb& t, const std::vector<DebiteFatura>& debites)
{
    FaturaDebImpressa f = MontaFaturaDebImpressa(t, false);
    f.debites = debites;
    f.responsaveis = NomesAdvogadosDeb(core::database(), debites);
    // The first expense's client decides the mask for the whole invoice; the empty check must come
    // first because front() on an empty vector is undefined. With no expenses the mask with "R$"
    // is used.
    const bool ingles = !debites.empty() && core::ClienteExterior(core::database(), debites.front().cliente);
    f.mascaraDespesa = ingles ? s("#,##0.00") : s(" R$ #,##0.00");
    return f;
}

class LayoutsDespesaTela : public LayoutsDespesaFaturaDeb {
public:
    std::unique_ptr<report::Report> despesa(TForm_FaturaDeb& t, int layout, const std::vector<DebiteFatura>& debites) override
    {
        // Null is the agreed sign that there is nothing to print or store, and it is returned
        // before the screen and the database are read.
        if (debites.empty()) return nullptr;
        const FaturaDebImpressa f = faturaDespesaTela(t, debites);
        if (layout == 1) return Qrpsintetico(f);
        // Any layout other than 1 arrives here, and the profile then picks the drawing. The common
        // invoice data is built even for Merrow because its perfil is what gets tested; the Merrow
        // summary itself is fed separately from the screen.
        if (core::PerfilAbrange(s("Merrow"), f.perfil)) return repMerrow(faturaMerrowTela(t, debites));
        return qrReembolsodespesaOstrem(f);
    }

    std::unique_ptr<report::Report> relacionada(TForm_FaturaDeb& t, const std::vector<DebiteFatura>& debites) override
    {
        const AmbienteFaturaDeb a = t.ambiente();
        const CriteriosFaturaDeb c = t.criterios();
        std::vector<ContaPastaDeb> contas;
        // Folders are collected once per expense and then made unique for the lookups, while
        // contas keeps one entry per expense, in list order.
        QStringList pastas;
        for (const DebiteFatura& d : debites) {
            contas.push_back({d.prConta, d.pasta});
            pastas << d.pasta;
        }
        pastas.removeDuplicates();
        db::Database& db = core::database();
        const OrdemPastasDeb ordem = OrdenaPastasRelacionadas(a, c, contas, LigacoesPastasDeb(db, pastas));
        // The ordering rules may refuse the combination of options; that refusal is shown before
        // the empty list is considered, and no report is built.
        if (ordem.erro) {
            ui::error(*ordem.erro);
            return nullptr;
        }
        if (debites.empty()) return nullptr;
        FaturaRelacionadaDeb r;
        r.fatura = faturaDespesaTela(t, debites);
        r.ordem = ordem.ordem;
        r.pastas = PastasRelacionadasDeb(db, pastas);
        r.opcoes = {t.filtros->cbOutraParte->isChecked(), t.filtros->cbDistribuicao->isChecked(),
                    t.filtros->cbObjeto->isChecked()};
        r.usarDatas = c.usarDatas;
        r.observacao = core::PerfilAbrange(s("Norvik|Tessar"), r.fatura.perfil);
        r.clienteConhecido = ClienteExisteDeb(db, r.fatura.codigoPagador);
        // The rows in the screen's currency at today's date; the running
        // total at the typed exchange date, rounded to cents.
        const QString destino = t.dblMoeda->currentText();
        // An incomplete or invalid typed date falls back to today, so the running total has a date
        // to convert at.
        const QDate cambio = DataCompletaDeb(t.edtDataCambio->text()).value_or(QDate::currentDate());
        // Without a target currency there is nothing to convert to, so an empty box counts as
        // conversion switched off.
        const bool converte = t.Conv->isChecked() && !destino.isEmpty();
        for (const DebiteFatura& d : debites) {
            if (converte) {
                // Keyed by expense number, so the layout can find the converted amount of a row. A
                // conversion that yields no value is stored as zero.
                r.convertidos.insert(d.numero, core::dbfunctions::ConverteValorMoeda(db, d.moeda, destino, d.valorT,
                                                                                     QDate::currentDate(), Currency(), Currency())
                                                   .value_or(Currency()));
            }
            // Each converted amount is rounded before it is added: three rows of 1.004 give 3.00,
            // whereas rounding the sum would give 3.01. The total is converted only when
            // conversion is on and the screen is multi-currency; otherwise valorT is added as it
            // stands.
            r.totalCorrente += converte && t.MultiMoeda
                                   ? core::dbfunctions::ConverteValorMoeda(db, d.moeda, destino, d.valorT, cambio, Currency(),
                                                                           Currency())
                                         .value_or(Currency())
                                         .rounded(2)
                                   : d.valorT;
        }
        return repRelac(r);
    }

    std::unique_ptr<report::Report> capa(TForm_FaturaDeb& t) override
    {
        const shell::PerfilInstalacao perfil = shell::perfilAtual();
        const FaturaDebImpressa f = MontaFaturaDebImpressa(t, false);
        CapaFaturaDeb c;
        c.nomeFirma = f.empresa.nome;
        c.cnpj = perfil.CNPJ;
        c.numero = t.NumeroFatura;
        c.emissao = QDate::currentDate();
        c.vencimento = t.filtros->MaskEdit3->text().trimmed();
        c.linhaBanco = billing::LinhaBancoCapa(core::database());
        const QString outro = t.filtros->Edit7->text().trimmed();
        // The other client replaces the filter's client only when that billing is on and its field
        // is filled; a leftover or blank field alone changes nothing.
        const QString cliente = t.paraOutroCliente() && !outro.isEmpty() ? outro : t.filtros->cliente();
        // A client that is not found leaves the name blank and the cover still prints.
        c.cliente = billing::NomeClienteCapa(core::database(), cliente).value_or(QString());
        // The unit footer needs both the setting and a chosen unit, so the setting alone does not
        // bring it in.
        c.rodapeUnidade = f.empresa.rodapeUnidade && !t.UnidadeRodape.isEmpty();
        c.rodapeDaUnidade = f.empresa.rodapeDaUnidade;
        c.web = perfil.Site;
        c.endereco = {perfil.Endereco, perfil.Bairro, perfil.Cidade, perfil.UF, perfil.CEP, perfil.Telefone, perfil.Fax};
        c.totais = t.totaisCapa();
        return repCapa(c);
    }
};

} // namespace

FaturaMerrowDeb faturaMerrowTela(TForm_FaturaDeb& t, const std::vector<DebiteFatura>& debites)
{
    db::Database& db = core::database();
    const shell::PerfilInstalacao perfil = shell::perfilAtual();
    const CriteriosFaturaDeb c = t.criterios();
    QStringList clientes;
    for (const DebiteFatura& d : debites) clientes << d.cliente;
    // One entry per client is enough, since the list only serves to look up names.
    clientes.removeDuplicates();
    FaturaMerrowDeb m;
    m.linhas = qryMerrowDeb(debites, NomesClientesDeb(db, clientes), core::datamGer().sistemaLogico(s("TransConta")));
    m.cnpj = perfil.CNPJ;
    m.cliente = NomeClienteMerrowDeb(db, t.filtros->cliente());
    m.usarDatas = c.usarDatas;
    // An incomplete period date becomes a null QDate instead of stopping the summary; usarDatas
    // travels beside it to tell whether the period was asked for.
    m.inicio = DataCompletaDeb(c.inicio).value_or(QDate());
    m.fim = DataCompletaDeb(c.fim).value_or(QDate());
    m.frenteVerso = t.chkFrenteVerso->isChecked();
    m.endereco = {perfil.Endereco, perfil.Bairro, perfil.Cidade, perfil.UF, perfil.CEP, perfil.Telefone, perfil.Fax};
    return m;
}

std::unique_ptr<report::Report> ReciboYelvarDeb(TForm_FaturaDeb& t)
{
    FaturaDebImpressa f = MontaFaturaDebImpressa(t, false);
    const QString reimpressao = t.cancela->Edit2->text().trimmed();
    // A filled reprint field wins over the screen's last invoice: with 120 typed there and 135 as
    // NumeroFatura, the receipt shows 120.
    f.numero = reimpressao.isEmpty() ? t.NumeroFatura : reimpressao;
    return qrFatYelvar(f, linhasInstalacaoDesp("ReciboReembolso", "Linha", 6));
}

std::shared_ptr<LayoutsDespesaFaturaDeb> CriaLayoutsDespesaFaturaDeb() { return std::make_shared<LayoutsDespesaTela>(); }

} // namespace lavrix::expenses
