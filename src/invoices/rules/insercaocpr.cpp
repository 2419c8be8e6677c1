/*
 * Turns selected receivables into items of an invoice. PreparaTransferenciaInsCPR reads the
 * settings once, and TransfereInsCPR applies them to each row, writing item, audit row and link
 * inside one transaction. The observation grows in memory across the rows and is stored once at
 * the end. A refused row adds a message and is skipped while the others go on.
 */
#include "invoices/rules/insercaocpr.h"

#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/datamodule/consultasdados.h"
#include "core/routines/installation.h"
#include "core/routines/itemnotafiscal.h"
#include "invoices/data/consultasnfse.h"
#include "invoices/data/itensnotafdados.h"
#include "invoices/rules/itensnotaf.h"
#include "platform/text/texthelpers.h"

namespace lavrix::invoices {

using text::s;

bool TransfereDescricaoNoPerfil(const QString& perfil)
{
    return perfil == QLatin1String("Ulvest") || perfil == QLatin1String("Merrow");
}

bool TextoHonorariosNoPerfil(const QString& perfil) { return perfil == QLatin1String("Ulvest"); }

QStringList AssinaturasHonorarios()
{
    // The list has two entries even when a setting is missing, so a missing signature leaves an
    // empty line in the fees text.
    return {core::InstallationSettings::value(s("InsereCPR/Assinatura1")).toString(),
            core::InstallationSettings::value(s("InsereCPR/Assinatura2")).toString()};
}

TransferenciaInsCPR PreparaTransferenciaInsCPR(db::Database& db, const QString& numero, const QString& cliente,
                                               bool transferirDescricao, const QString& usuario)
{
    core::TDatam_Ger& dm = core::datamGer();
    TransferenciaInsCPR t;
    t.numero = numero;
    t.cliente = cliente;
    t.unidade = UnidadeNotaInsCPR(db, numero);
    t.naoTipoLan = dm.LeParametroLogico(s("NaoTipoLanNFSe"));
    t.porUnidade = dm.LeParametroLogico(s("UsaNFSePorUnidade"));
    // Two steps: AtualizaAliquota finds the unit's own rates, then AliquotasEmUso keeps them under
    // UsaNFSePorUnidade or puts the settings row's in their place. Only the ISS rate goes on to
    // the items.
    t.aliquotaIss = AliquotasEmUso(db, AtualizaAliquota(db, t.unidade, cliente, t.porUnidade)).iss;
    t.transferirDescricao = transferirDescricao;
    t.textoHonorarios = TextoHonorariosNoPerfil(dm.instalacao());
    if (t.textoHonorarios) t.assinaturas = AssinaturasHonorarios();
    t.usuario = usuario;
    return t;
}

QString DescricaoItemInsCPR(db::Database& db, const TransferenciaInsCPR& t, const LinhaInsCPR& l)
{
    if (t.naoTipoLan) return {};
    // A unit without a service text for this entry type and value falls through to the row's own
    // description.
    if (t.porUnidade) {
        const QString servico = DescricaoServicoTipoLan(db, t.unidade, l.tipoLan, l.valorBruto());
        if (!servico.isEmpty()) return servico;
    }
    return l.descricao;
}

ResultadoInsCPR TransfereInsCPR(db::Database& db, const TransferenciaInsCPR& t, const std::vector<LinhaInsCPR>& linhas)
{
    ResultadoInsCPR r;
    db::Transaction tx(db);
    QString obs = ObservacaoNotaSocios(db, t.numero, false);
    // Kept to tell at the end whether a row added text; if none did, the observation is not
    // written.
    const QString obsAntes = obs;
    for (const LinhaInsCPR& l : linhas) {
        // The id, the currency flag and the last document are taken before the tests below, so
        // refused rows count in them too.
        r.ids << l.cprIdent;
        if (l.moeda != QLatin1String("R$")) r.moedaEstrangeira = true;
        r.ultimoDocumento = l.numDoc;
        // A row without a document number is left out with no message: it gets no item and no
        // link.
        if (l.numDoc.isEmpty()) continue;
        if (CPREmNotaFiscalAtiva(db, l.cprIdent)) {
            r.recusas << s("Não é possível inserir a CPR ") + l.numDoc + s("\r") + s("Esta CPR já esta vinculada a NF ") + l.numNf +
                             s(".");
            continue;
        }
        const QString descricao = DescricaoItemInsCPR(db, t, l);
        if (const QString recusa = core::RecusaDescricaoItemNF(descricao); !recusa.isEmpty()) {
            r.recusas << recusa;
            continue;
        }
        // Rounded once here, so that the item and its audit row carry the same amount.
        const Currency unitario = l.valorBruto().rounded(2);
        InsereItemInsCPR(db, t.numero, l, descricao, unitario, t.aliquotaIss, t.unidade, t.usuario);
        core::GravaSegNaConexao(db, t.usuario, s("TNFItem"), s("Inserir"), t.numero, descricao, QString(), unitario);
        if (t.transferirDescricao) {
            // The break goes between texts only, so an empty observation does not start with a
            // blank line.
            if (!obs.trimmed().isEmpty()) obs += s("\r");
            if (!t.textoHonorarios) {
                obs += ObsCPRInsCPR(db, l.cprIdent);
            } else {
                obs += s("Honorários Advocatícios") + s("\r") + core::DescricaoTipoLan(l.tipoLan);
                const QString campo = core::DescobreCampoConfig(s("observação"));
                // Without a configured field name the folder is not queried, and the "Observação:
                // " line is left out, as it is when the query finds nothing.
                if (const std::optional<QString> pasta = campo.isEmpty() ? std::nullopt
                                                                         : ObsPastaInsCPR(db, campo, t.cliente, l.contrato))
                    obs += s("\r") + s("Observação: ") + *pasta;
                obs += s("\r\r") + t.assinaturas.join(s("\r"));
            }
        }
        // The link joins the invoice's number and client to the receivable's own unit, centre, due
        // date and document; the item above was written with the invoice's unit instead.
        VinculoCPRNota v;
        v.numero = t.numero;
        v.cliente = t.cliente;
        v.tipo = s("Inserir");
        v.cprIdent = l.cprIdent;
        v.centro = l.centro;
        v.vencimento = l.vencimento;
        v.unidade = l.unidade;
        v.tipoLan = l.tipoLan;
        v.numDoc = l.numDoc;
        v.tipoDoc = l.tipoDoc;
        VinculaCPRNotaFiscal(db, v);
        ++r.inseridos;
    }
    if (obs != obsAntes) GravaObsNotaInsCPR(db, t.numero, obs);
    // The observation is stored before the commit, so items, links and text take effect together.
    tx.commit();
    return r;
}

} // namespace lavrix::invoices
