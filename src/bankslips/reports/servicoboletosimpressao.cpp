#include "bankslips/reports/servicoboletosimpressao.h"

#include "bankslips/data/impressaoboletodados.h"
#include "bankslips/reports/geraboletopdf.h"
#include "core/routines/log.h"
#include "core/routines/texto.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "shell/main/instalacao.h"

namespace lavrix::bankslips {

Cedente EmpresaInstalacao()
{
    const shell::PerfilInstalacao& p = shell::programa().perfil;
    Cedente e;
    e.nome = p.RazaoSocial;
    e.cpfCnpj = core::ApenasNumeros(p.CNPJ);
    e.endereco.logradouro = p.Endereco;
    e.endereco.bairro = p.Bairro;
    e.endereco.cidade = p.Cidade;
    e.endereco.uf = p.UF;
    e.endereco.cep = p.CEP;
    return e;
}

void ServicoBoletosImpressao::ImprimeBoletoTeste(const QString& banco)
{
    const std::optional<ConfiguracaoBoleto> c =
        ConfiguraBoletoBancoAvisa(core::database(), banco, QString(), true, EmpresaInstalacao(), core::PastaBaseLavrix());
    if (!c) return;
    const Resultado<QString> r = GeraBoletoTestePDF(*c, false);
    if (!r) AvisaFalhaBoletoPDF(r.erro());
}

QString ServicoBoletosImpressao::GeraBoletoPDF(const QString& conta, const QList<int>& ids, bool retornaNome)
{
    db::Database& db = core::database();
    QString codigo = conta.trimmed();
    // Without an account the slips' own: none when there is no slip.
    if (codigo.isEmpty() && !ids.isEmpty()) {
        codigo = LeContaDoBoleto(db, ids.first());
        if (codigo.isEmpty()) {
            AvisaFalhaBoletoPDF(MensagemNenhumBoletoImpressao());
            return QString();
        }
    }
    if (ids.isEmpty()) {
        AvisaFalhaBoletoPDF(MensagemSemIdBoleto());
        return QString();
    }
    const std::optional<ConfiguracaoBoleto> c =
        ConfiguraBoletoBancoAvisa(db, codigo, QString(), false, EmpresaInstalacao(), core::PastaBaseLavrix());
    if (!c) return QString();
    const Resultado<QString> r = bankslips::GeraBoletoPDF(db, *c, ids, retornaNome);
    if (!r) {
        AvisaFalhaBoletoPDF(r.erro());
        return QString();
    }
    return *r;
}

} // namespace lavrix::bankslips
