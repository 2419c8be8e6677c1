#include "bankslips/rules/acoesgerenciador.h"

#include "platform/text/texthelpers.h"

#include <cmath>

namespace lavrix::bankslips {


namespace {

QString textoDataAcao(const QDateTime& d) { return d.isValid() ? d.date().toString(text::s("dd/MM/yyyy")) : QString(); }
QString textoNumeroAcao(double v) { return QString::number(v, 'f', 4); }

} // namespace

QString MensagemNenhumBoletoSelecionado() { return text::s("Nenhum boleto selecionado !"); }

PlanoImpressao PlanejaImpressao(const QList<BoletoSelecionado>& selecionados)
{
    PlanoImpressao p;
    QString anterior;
    for (const BoletoSelecionado& b : selecionados) {
        if (!b.conta.isEmpty()) {
            if (!anterior.isEmpty() && anterior != b.conta) p.misturado = true;
            anterior = b.conta;
            p.conta = b.conta;
        }
        p.ids.append(b.id);
        if (b.situacao && *b.situacao != 0) p.perguntar.append(b.id);
    }
    return p;
}

QString PerguntaImpressaoQuitado(int id)
{
    return text::s("O boleto de ID ( ") + QString::number(id) + text::s(" ) está quitado ou cancelado, deseja realmente visualizar ?");
}

QString MensagemContasMisturadasImpressao()
{
    return text::s("Existem mais de 2 tipos de bancos selecionados.\r\nPara impressão de vários boletos favor selecionar os "
             "boletos com o mesmo tipo de banco !");
}

QString CodigoLayoutImpressao(int item)
{
    if (item < 0 || item > 2) return {};
    return text::s("0") + QString::number(item + 1);
}

VerificacaoBoleto VerificaCancelamento(int selecionados, int situacao, int numeroRemessa)
{
    VerificacaoBoleto v;
    if (selecionados > 1)
        v.erro = text::s("Favor selecionar somente um boleto antes de cancelar.");
    else if (situacao != 0)
        v.erro = text::s("Situação atual do boleto não permite o cancelamento.");
    else
        v.perguntaRemessa = numeroRemessa > 0;
    return v;
}

QString PerguntaCancelamentoRemessa()
{
    return text::s("Atenção, já foi gerado um arquivo remessa ( Envio para o banco ) para este boleto, deseja realmente "
             "cancelar este boleto ?");
}

QString PerguntaCancelamento()
{
    return text::s("Deseja realmente cancelar o boleto ?\r\nTodos os vínculos com a(s) CPR(s) serão desfeitos. ");
}

VerificacaoBoleto VerificaEdicao(bool listaVazia, int situacao, int numeroRemessa)
{
    VerificacaoBoleto v;
    if (listaVazia)
        v.nadaAFazer = true;
    else if (situacao != 0)
        v.erro = text::s("Situação atual do boleto não permite a edição.");
    else
        v.perguntaRemessa = numeroRemessa > 0;
    return v;
}

QString PerguntaEdicaoRemessa()
{
    return text::s("Atenção, já foi gerado um arquivo remessa ( Envio para o banco ) para este boleto, deseja realmente "
             "editar este boleto ?");
}

EdicaoBoleto PreparaGravacaoBoleto(EdicaoBoleto e, const core::Feriados& feriados)
{
    e.valorLiquido = (e.valorBoleto + e.jurosManual).rounded(2);
    if (e.vencimento.isValid() && !core::DiaUtil(e.vencimento.date(), feriados))
        e.vencimento = QDateTime(core::ProximoDiaUtil(e.vencimento.date(), feriados), e.vencimento.time());
    return e;
}

QList<core::LinhaSeg> AlteracoesBoleto(int id, const EdicaoBoleto& antes, const EdicaoBoleto& editado,
                                       const EdicaoBoleto& gravado)
{
    QList<core::LinhaSeg> linhas;
    const auto muda = [&](const char* rotulo, const QString& velho, const QString& novo) {
        if (velho != novo) linhas.append({text::s("TGerBoleto"), text::s("Alteração"), text::s(rotulo), velho, novo, Currency(id), {}});
    };
    const auto layout = [](const std::optional<int>& l) { return l ? QString::number(*l) : QString(); };
    // The due date as typed; the working day it moves to is what is stored.
    muda("Data Vencimento", textoDataAcao(antes.vencimento), textoDataAcao(editado.vencimento));
    muda("instrucao", antes.instrucao, gravado.instrucao);
    muda("Local de Pagto", antes.localPagto, gravado.localPagto);
    muda("E-mail", antes.email, gravado.email);
    muda("Layout Imprimir", layout(antes.layout), layout(gravado.layout));
    if (std::abs(antes.percJurosDia - gravado.percJurosDia) > 1e-9)
        muda("perc_juros_dia", textoNumeroAcao(antes.percJurosDia), textoNumeroAcao(gravado.percJurosDia));
    if (std::abs(antes.percMulta - gravado.percMulta) > 1e-9)
        muda("perc_multa", textoNumeroAcao(antes.percMulta), textoNumeroAcao(gravado.percMulta));
    if (antes.jurosManual != gravado.jurosManual) muda("juros_manual", antes.jurosManual.toBr(2), gravado.jurosManual.toBr(2));
    muda("data_protesto", textoDataAcao(antes.protesto), textoDataAcao(gravado.protesto));
    if (antes.valorLiquido != gravado.valorLiquido)
        muda("Vl.Líquido", antes.valorLiquido.toBr(2), gravado.valorLiquido.toBr(2));
    if (antes.valorBoleto != gravado.valorBoleto) muda("Valor ", antes.valorBoleto.toBr(2), gravado.valorBoleto.toBr(2));
    return linhas;
}

PlanoRemessa PlanejaRemessa(bool remessaConfigurada, const QList<BoletoSelecionado>& selecionados)
{
    PlanoRemessa p;
    if (!remessaConfigurada) {
        p.erro = text::s("Remessa não configurada no cadastro do banco!");
        return p;
    }
    if (selecionados.isEmpty()) {
        p.erro = MensagemNenhumBoletoSelecionado();
        return p;
    }
    p.conta = selecionados.first().conta;
    for (const BoletoSelecionado& b : selecionados) {
        if (b.conta != p.conta) {
            p.erro = text::s("Foi identificado duas contas bancárias distintas, favor selecionar somente boletos do mesmo banco !");
            p.ids.clear();
            p.perguntar.clear();
            return p;
        }
        if (b.numeroRemessa > 0) p.perguntar.append(b.id);
        p.ids.append(b.id);
    }
    return p;
}

QString PerguntaRemessaRepetida(int id)
{
    return text::s("O boleto referente ao ID ( ") + QString::number(id) +
           text::s(" ) já está associado em uma remessa, deseja realmente gerar uma nova remessa para este boleto ?");
}

QString VerificaGeracaoNF(int selecionados, int notasListadas)
{
    if (selecionados <= 0) return MensagemNenhumBoletoSelecionado();
    if (selecionados > 1) return text::s("Favor selecionar somente um boleto !");
    if (notasListadas > 0) return text::s("NF já registrada para este boleto !");
    return {};
}

QString LinhaInstrucaoNota(const QString& instrucao, const QString& numeroNfse)
{
    const QString linha = text::s("Nota Fiscal : ") + numeroNfse;
    return instrucao.isEmpty() ? linha : instrucao + text::s("\n") + linha;
}

QString PerguntaDivergenciaCPRsNota(int cprsDoBoleto, int cprsDaNota)
{
    if (cprsDoBoleto == cprsDaNota) return {};
    return text::s("Foi identificado uma divergência na quantidade de CPRs ( ") + QString::number(cprsDoBoleto) +
           text::s(" ) X CPRs da NF (") + QString::number(cprsDaNota) + text::s(" ) ") + text::s("\r") + text::s("Deseja corrigir ?");
}

QString MensagemCPRsAcertadas(int acertadas) { return text::s("Foi acertado ") + QString::number(acertadas) + text::s(" CPR(s) !"); }

DecisaoEmailBoleto DecideEmailBoleto(const EmailDoBoletoSelecionado& b, bool valido, bool boleto, bool nfse, bool fatura)
{
    DecisaoEmailBoleto d;
    const QString id = QString::number(b.id);
    if (b.email.trimmed().isEmpty())
        d.aviso = text::s("E-mail do boleto ( ") + id + text::s(" ) em branco !");
    else if (!valido)
        d.aviso = text::s("E-mail do boleto ( ") + id + text::s(" ) -> ") + b.email + text::s(") inválido !");
    else if (b.situacao != 0 && !nfse && !fatura)
        return d;
    else {
        d.envia = true;
        d.incluiBoleto = boleto && b.situacao == 0;
    }
    return d;
}

QString AvisoEmailVariosBoletos()
{
    return text::s("Atenção, boletos com e-mail inválido ou com situação diferente de aberto não serão transmitidos ! ");
}

QString PerguntaDownloadXmlEmail()
{
    return text::s("Há NFSe sem XML associado. Não é possível enviar um e-mail de NFSe sem XML. \rDeseja que o sistema "
                   "realize o download do XML?\rEste procedimento pode necessitar de certificado digital, caso a nota "
                   "fiscal não seja integrada com a Notazz.\rConfirma o download do XML?");
}

QString ErroDownloadXmlEmail(const QString& numero)
{
    return text::s("Ocorreu um erro ao recuperar o XML da NFSe ( Número = ") + numero + text::s(" ) ") + text::s("\r") +
           text::s("Favor tentar realizar o download do XML pela aba NF no Gerenciamento de Boleto.");
}

QString AssuntoEmailBoleto(const QString& assunto)
{
    return assunto.trimmed().isEmpty() ? text::s("ENVIO DE DOCUMENTO") : assunto;
}

QString CorpoEmailBoleto(const QString& corpo)
{
    return corpo.trimmed().isEmpty() ? text::s("Segue o documento em anexo.") : corpo;
}

bool NotaPrecisaXml(bool temXml, const QString& numeroNfse, const QString& numeroRps, const QString& linkGateway)
{
    return !temXml && !numeroNfse.trimmed().isEmpty() && (!numeroRps.trimmed().isEmpty() || !linkGateway.trimmed().isEmpty());
}

} // namespace lavrix::bankslips
