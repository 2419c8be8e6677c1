#include "bankslips/reports/servicoboletosimpressao.h"

#include "bankslips/data/impressaoboletodados.h"
#include "bankslips/reports/geraboletopdf.h"
#include "core/routines/log.h"
#include "core/serviceregistry.h"
#include "core/session.h"
#include "shell/main/instalacao.h"

namespace lavrix::bankslips {

Cedente EmpresaInstalacao()
{
    const shell::PerfilInstalacao& p = shell::programa().perfil;
    Cedente e;
    e.nome = p.RazaoSocial;
    for (QChar c : p.CNPJ)
        if (c.isDigit()) e.cpfCnpj += c;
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
    const QString codigo = conta.trimmed().isEmpty() && !ids.isEmpty() ? LeContaDoBoleto(db, ids.first()) : conta;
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
