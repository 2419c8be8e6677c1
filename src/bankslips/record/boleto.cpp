#include "bankslips/record/boleto.h"

namespace lavrix::bankslips {

namespace {
QStringList lista(std::initializer_list<const char*> itens)
{
    QStringList r;
    for (const char* i : itens) r << QString::fromUtf8(i);
    return r;
}
} // namespace

const QStringList& NomesSituacaoBoleto()
{
    static const QStringList r = lista({"Aberto", "Processado em aberto", "Cancelado", "Quitado", "Cancelado pelo banco"});
    return r;
}

const QStringList& NomesTipoBaixa()
{
    static const QStringList r = lista({"Arquivo Retorno", "Manual", "CPR"});
    return r;
}

const QStringList& NomesTipoBoleto()
{
    static const QStringList r = lista({"CPR", "NF"});
    return r;
}

const QStringList& NomesSituacaoNotaF()
{
    static const QStringList r = lista({"Aguardando Impressão ou Geração da NFS-e", "Impressa ou Gerada NFS-e", "Cancelada",
                                        "Cancelada", "Cancelada\\Substituida"});
    return r;
}

const QStringList& NomesStatusCPR()
{
    static const QStringList r = lista({"Aguardando Departamento", "Aguardando Diretoria", "Liberado p/ Baixa",
                                        "Baixado Parcialmente", "Baixado", "Cancelado", "Não Aprovado", "Aguardando Câmbio"});
    return r;
}

const QStringList& NomesLayoutImpressao()
{
    static const QStringList r = lista({"01", "02", "03"});
    return r;
}

const QStringList& NomesOperacaoRemessa()
{
    static const QStringList r = lista({"ENV.REMESSA", "ENV.ALT.VENCIMENTO", "ENV.CANCELAMENTO"});
    return r;
}

QString OrigemGerenciadorBoleto() { return QStringLiteral("GerenciadorBoleto"); }

} // namespace lavrix::bankslips
