#include "case_intake/screens/emissaoboletoacordo.h"

#include "core/audit/audit.h"
#include "core/services/boletos.h"
#include "platform/ui/prompt.h"
#include "platform/ui/tfrm_nfse_mensagem.h"
#include "ui_common/boleto.h"

namespace lavrix::case_intake {

namespace {

QString bl(const char* t) { return QString::fromUtf8(t); }

QString avisoBoletoAssociado(const QString& numdoc, int codigo)
{
    return bl("A CPR de número ") + numdoc + bl(" já está associado ao boleto de ID ( ") + QString::number(codigo) +
           bl(" )");
}

// Closes the wait window on every way out.
struct EsperaBoletos {
    explicit EsperaBoletos(const QString& texto) { ui::MostraMensagem(texto, 99); }
    ~EsperaBoletos() { ui::FechaMensagem(bl("....")); }
};

bool confereConta(db::Database& db, const QString& codigo)
{
    const std::optional<ContaBancariaCobranca> conta = LeContaBancariaCobranca(db, codigo);
    if (!conta) {
        ui::warning(bl("Não foi encontrado nenhuma conta bancária com o código : ") + codigo + bl("\n") +
                    bl("Este código é definido na tela de parâmetros (Banco) ou na configuração do colégio."));
        return false;
    }
    if (conta->numeroBanco.isEmpty()) {
        ui::warning(bl("Número do banco não cadastrado !\rConta bancária : ") + conta->conta + bl(" - ") +
                    conta->contaDv + bl("\n") + bl("Código : ") + codigo);
        return false;
    }
    return true;
}

ResultadoBoletoAcordo agrupado(db::Database& db, const PedidoBoletoAcordo& p, const QString& conta, QWidget* parent)
{
    const std::vector<GrupoBoleto> grupos = LeGruposBoleto(db, p.pasta.codigoComp, p.codAcordo);
    for (const GrupoBoleto& g : grupos) {
        if (g.codigoBoleto > 0) {
            ui::warning(avisoBoletoAssociado(g.numdoc, g.codigoBoleto));
            return ResultadoBoletoAcordo::Recusado;
        }
    }
    QList<qint64> acordos;
    {
        EsperaBoletos espera(bl("AGUARDE, GERANDO BOLETOS.."));
        for (const GrupoBoleto& g : grupos) {
            if (g.valor <= Currency()) continue;
            core::GravaSeg(bl("ImpBoleta3/CPR"), bl("Imprimir"), p.pasta.prconta, g.numdoc, g.cliente, Currency());
            ui_common::DadosBoleto d;
            d.numeroTitulo = g.numdoc;
            d.vencimento = g.vencimento;
            d.valor = g.valor.rounded(2);
            d.contaBancaria = conta;
            d.cliente = g.cliente;
            d.tipoOrigem = 5;
            d.marcador = true; // grouping "SIM"
            d.referencias = {p.pasta.contrato, p.pasta.prconta};
            d.cprs = g.cprs;
            d.pasta = p.pasta.codigoComp;
            ui_common::AbreBoleto(d, parent);
            if (!acordos.contains(g.codAcordo)) acordos << g.codAcordo;
        }
    }
    if (!acordos.isEmpty()) {
        const QList<int> boletos = LeBoletosAcordos(db, acordos);
        if (!boletos.isEmpty()) core::GeraBoletoPDF(conta, boletos, false);
    }
    ui::information(bl("Boletos gerados com sucesso !"));
    return ResultadoBoletoAcordo::Emitido;
}

ResultadoBoletoAcordo unico(db::Database& db, const PedidoBoletoAcordo& p, QWidget* parent)
{
    const QString conta = LeParametrosCobranca(db).banco;
    const ParcelaAcordo& sel = p.parcelas[std::size_t(p.selecionada)];
    ui::information(bl("O sistema irá gerar todos os documentos a receber de número ") + sel.numdoc);
    Currency valor;
    QDate vencimento;
    QList<int> cprs;
    bool perguntou = false;
    for (const ParcelaAcordo& x : p.parcelas) {
        if (x.numdoc != sel.numdoc) continue;
        if (x.codigoBoleto > 0) {
            ui::warning(avisoBoletoAssociado(x.numdoc, x.codigoBoleto));
            return ResultadoBoletoAcordo::Recusado;
        }
        if (x.tipo != QStringLiteral("R")) continue;
        if (!perguntou && x.nossoNumero.size() > 2) {
            perguntou = true;
            if (!ui::confirm(bl("Já foi gerado um boleto para esta conta.\rNosso número gerado : ") + x.nossoNumero +
                             bl("\n") + bl("Deseja continuar ?")))
                return ResultadoBoletoAcordo::Cancelado;
        }
        if (x.status < 4) {
            valor += x.aberto();
            cprs << x.cprIdent;
        }
        if (!vencimento.isValid() || x.vencimento > vencimento) vencimento = x.vencimento;
    }
    core::GravaSeg(bl("ImpBoleta3/CPR"), bl("Imprimir"), sel.prconta, sel.numdoc, sel.cliente, Currency());
    ui_common::DadosBoleto d;
    d.numeroTitulo = sel.numdoc;
    d.vencimento = vencimento;
    d.nossoNumero = sel.nossoNumero;
    d.valor = valor;
    d.contaBancaria = conta;
    d.cliente = sel.cliente;
    d.tipoOrigem = 5;
    d.marcador = false; // grouping "não"
    d.referencias = {p.pasta.contrato, p.pasta.prconta};
    d.cprs = cprs;
    d.pasta = p.pasta.codigoComp;
    ui_common::AbreBoleto(d, parent);
    return ResultadoBoletoAcordo::Emitido;
}

} // namespace

QString RetornaContaBancariaCobranca(db::Database& db, const QString& cliente)
{
    const std::optional<ConfigCobrancaCliente> c = LeConfigCobrancaCliente(db, cliente);
    if (c && !c->contaBancaria.trimmed().isEmpty()) return c->contaBancaria.trimmed();
    return LeParametrosCobranca(db).banco;
}

bool VerificaAlunoImportado(db::Database& db, const QString& conta)
{
    if (ExisteAlunoImportado(db, conta)) return true;
    ui::warning(bl("Não foi encontrado as informações do aluno na tabela de importação : ") + conta);
    return false;
}

ResultadoBoletoAcordo GeraBoletoAcordo(db::Database& db, const PedidoBoletoAcordo& p, QWidget* parent)
{
    if (p.aluno.cpfcnpj.trimmed().isEmpty()) {
        ui::warning(bl("Não foi possível localizar os dados do aluno, favor atualizar as informações (Aluno, "
                       "Reponsável 1) e gravar !"));
        return ResultadoBoletoAcordo::Recusado;
    }
    const QString conta = RetornaContaBancariaCobranca(db, p.pasta.cliente);
    if (!confereConta(db, conta)) return ResultadoBoletoAcordo::Recusado;
    if (p.aluno.NomeResp1.trimmed().isEmpty() || p.aluno.Endereco1Resp1.trimmed().isEmpty() ||
        p.aluno.CidadeResp1.trimmed().isEmpty()) {
        ui::warning(bl("Informações do responsável do aluno não cadastrada.\rFavor atualizar os dados do responsável "
                       "antes de gerar o boleto."));
        return ResultadoBoletoAcordo::Recusado;
    }
    if (!VerificaAlunoImportado(db, p.pasta.prconta)) return ResultadoBoletoAcordo::Recusado;
    if (p.selecionada < 0 || p.selecionada >= int(p.parcelas.size())) return ResultadoBoletoAcordo::Nada;
    const ParcelaAcordo& sel = p.parcelas[std::size_t(p.selecionada)];
    if (sel.tipo != QStringLiteral("R") || sel.status >= 4 || sel.aberto() <= Currency())
        return ResultadoBoletoAcordo::Nada;
    if (!ui::confirm(bl("Deseja gerar boleto ? "))) return ResultadoBoletoAcordo::Cancelado;
    if (ui::confirm(bl("Gerar boleto de todas as contas na tela  ? \rO sistema irá agrupar os valores pelo o número "
                       "do documento.")))
        return agrupado(db, p, conta, parent);
    return unico(db, p, parent);
}

} // namespace lavrix::case_intake
