#include "bankslips/rules/regrasgerenciador.h"

#include "platform/text/texthelpers.h"
#include "bankslips/data/boletodados.h"
#include "bankslips/rules/bancos/registrobancos.h"

namespace lavrix::bankslips {

namespace {
using text::s;
bool preenchido(const QString& t) { return !t.trimmed().isEmpty(); }
} // namespace

QString RetornaNomeBanco(const QString& numero)
{
    switch (RegistroBancos::numeroBanco(numero).value_or(-1)) {
    case 1: return s("BANCO DO BRASIL");
    case 4: return s("BANCO DO NORDESTE");
    case 21: return s("BANCO BANESTES");
    case 33: return s("SANTANDER");
    case 41: return s("BANCO DO ESTADO DO RIO GRANDE DO SUL S.A");
    case 70: return s("BANCO DE BRASÍLIA S.A");
    case 104: return s("CAIXA ECONÔMICA FEDERAL");
    case 237: return s("BRADESCO");
    case 341: return s("ITAÚ");
    case 389: return s("BANCO MERCANTIL");
    case 399: return s("HSBC");
    case 748: return s("BANCO COOPERATIVO SICREDI S.A.");
    case 756: return s("BANCO SICOOB");
    default: return s("NÃO IDENTIFICADO");
    }
}

QString RetornaNomeCliente(db::Database& db, const QString& cliente) { return LeNomeCliente(db, cliente); }

QString RetornaDescricaoProjetoConta(db::Database& db, const QString& codigo) { return LeDescricaoProjetoConta(db, codigo); }

QString RetornaDescricaoBanco(db::Database& db, const QString& conta) { return LeDescricaoBanco(db, conta); }

QString RetornaRazaoUnidadeBanco(db::Database& db, const QString& conta, const QString& nomeFirma)
{
    const QString razao = LeRazaoUnidadeDaConta(db, conta);
    return razao.isEmpty() ? nomeFirma : razao;
}

QString RetornaUnidadeBanco(db::Database& db, const QString& conta) { return LeUnidadeDaConta(db, conta); }

ListaContasBancarias CarregaContasBancarias(db::Database& db, const QString& contaSelecionada)
{
    ListaContasBancarias r;
    for (const ContaBancaria& c : LeContasGeraBoleto(db)) {
        if (preenchido(contaSelecionada) && c.codigo.trimmed() == contaSelecionada.trimmed()) r.selecionado = int(r.itens.size());
        r.itens.append({c, c.descricao + s("  Agência ") + c.agencia + s("  Conta ") + c.conta});
    }
    return r;
}

QList<ItemTipoDocumento> CarregaTiposDocumento(db::Database& db)
{
    QList<ItemTipoDocumento> r;
    for (const TipoDocumento& t : LeTiposDocumento(db)) r.append({t, t.codigo + s(" - ") + t.descricao});
    return r;
}

bool FiltroPreenchido(const FiltroBoletos& f)
{
    const Currency zero;
    return preenchido(f.nomeCliente) || preenchido(f.nomeProjetoConta) || preenchido(f.nomeBanco) || f.vencimento.preenchido() ||
           f.emissao.preenchido() || f.quitacao.preenchido() || f.leituraRetorno.preenchido() ||
           f.cancelamento.preenchido() || f.remessa.preenchido() || f.selecaoSituacoes || f.selecaoTipos ||
           f.selecaoBaixas || preenchido(f.numDoc) || preenchido(f.nossoNumero) || preenchido(f.nossoNumeroDig) || preenchido(f.idBoleto) ||
           preenchido(f.grupoCliente) || f.emAtraso || f.semRemessa || f.comRemessa || preenchido(f.numeroRemessa) ||
           preenchido(f.arquivoRemessa) || f.valor > zero || f.juros > zero || f.multa > zero || f.abatimento > zero ||
           f.desconto > zero || f.liquido > zero;
}

} // namespace lavrix::bankslips
