#include "case_intake/rules/calculoacordo.h"

namespace lavrix::case_intake {

namespace {

Currency vz(const ValorOpcional& v) { return v.value_or(Currency()); }
bool positivo(const ValorOpcional& v) { return v && *v > Currency(); }

} // namespace

void CalculaHonorariosAluno(AlunoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.PercentualHonorarios) return;
    a.ValorHonorarios = *a.ValorDebitoInformado / Currency(100) * *a.PercentualHonorarios;
}

void CalculaValorAcordoAluno(AlunoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.ValorHonorarios) return;
    a.ValorAcordo = *a.ValorDebitoInformado + *a.ValorHonorarios;
}

void CalculaPercHonorariosAluno(AlunoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.ValorHonorarios) return;
    a.PercentualHonorarios = positivo(a.ValorDebitoInformado)
                                 ? *a.ValorHonorarios * Currency(100) / *a.ValorDebitoInformado
                                 : Currency();
}

ValorOpcional PrimeiroTotalAcordo(const AcordoWendal& a)
{
    if (!a.ValorDebitoInformado) return std::nullopt;
    return (*a.ValorDebitoInformado + vz(a.Juros) + vz(a.ValorMulta) - vz(a.Desconto)).rounded(2);
}

Currency SegundoTotalAcordo(const AcordoWendal& a)
{
    return (vz(a.ValorAcordo) + vz(a.CustasProcessuais) + vz(a.ValorBoletos) - vz(a.ValorEntrada)).rounded(2);
}

Currency AcordoMaisCustas(const AcordoWendal& a) { return vz(a.ValorAcordo) + vz(a.CustasProcessuais); }

void CalculaHonorariosAcordo(AcordoWendal& a)
{
    if (!a.ValorDebitoInformado || !positivo(a.PercentualHonorarios)) return;
    const Currency base = *a.ValorDebitoInformado + vz(a.Juros) + vz(a.ValorMulta) - vz(a.Desconto);
    a.Honorarios = base / Currency(100) * *a.PercentualHonorarios;
}

void CalculaPercHonorariosAcordo(AcordoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.Honorarios) return;
    const Currency base = *a.ValorDebitoInformado + vz(a.Juros) + vz(a.ValorMulta) - vz(a.Desconto);
    a.PercentualHonorarios = positivo(a.ValorDebitoInformado) && base != Currency()
                                 ? (*a.Honorarios * Currency(100) / base).rounded(3)
                                 : Currency();
}

void CalculaMultaAcordo(AcordoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.PercentualMulta) return;
    a.ValorMulta = *a.ValorDebitoInformado / Currency(100) * *a.PercentualMulta;
}

void CalculaPercMultaAcordo(AcordoWendal& a)
{
    if (!a.ValorDebitoInformado || !a.ValorMulta) return;
    a.PercentualMulta = positivo(a.ValorDebitoInformado) ? *a.ValorMulta * Currency(100) / *a.ValorDebitoInformado
                                                         : Currency();
}

void CalculaValorBoletosAcordo(AcordoWendal& a)
{
    if (!a.QuantBoletos || !a.ValorUnitarioBoleto) return;
    a.ValorBoletos = *a.ValorUnitarioBoleto * std::int64_t(*a.QuantBoletos);
}

void CalculaValorParcelaAcordo(AcordoWendal& a)
{
    if (!a.Parcelas || !a.ValorTotal) return;
    a.Valor = *a.Parcelas < 1 ? *a.ValorTotal : *a.ValorTotal / std::int64_t(*a.Parcelas);
}

void CalculaCotasEntrada(AcordoWendal& a)
{
    ValorOpcional* cotas[] = {&a.DebitoPercEntrada, &a.JurosPercEntrada, &a.HonorPercEntrada,
                              &a.CustasPercEntrada, &a.MultaPercEntrada, &a.DescPercEntrada};
    const Currency partes[] = {vz(a.ValorDebitoInformado), vz(a.Juros), vz(a.Honorarios),
                               vz(a.CustasProcessuais), vz(a.ValorMulta), -vz(a.Desconto)};
    Currency soma;
    for (const Currency& p : partes) soma += p;
    if (!positivo(a.ValorEntrada) || soma <= Currency()) {
        for (ValorOpcional* c : cotas) c->reset();
        return;
    }
    const Currency entrada = a.ValorEntrada->rounded(2);
    Currency distribuido;
    for (int i = 1; i < 6; ++i) {
        const Currency cota = (entrada * partes[i] / soma).rounded(2);
        *cotas[i] = cota;
        distribuido += cota;
    }
    a.DebitoPercEntrada = entrada - distribuido;
}

void AtualizaTotaisAcordo(AcordoWendal& a)
{
    const ValorOpcional primeiro = PrimeiroTotalAcordo(a);
    if (!primeiro) return;
    a.ValorAcordo = *primeiro + vz(a.Honorarios);
    a.ValorTotal = SegundoTotalAcordo(a);
    CalculaHonorariosAcordo(a);
    CalculaValorParcelaAcordo(a);
    CalculaCotasEntrada(a);
}

bool AplicaQuantidadeBoletos(AcordoWendal& a)
{
    const bool fixa = a.QuantBoletos && *a.QuantBoletos > 0;
    if (fixa) a.Parcelas = *a.QuantBoletos;
    CalculaValorBoletosAcordo(a);
    AtualizaTotaisAcordo(a);
    return fixa;
}

void AplicaTaxaBoletoEntrada(AcordoWendal& a)
{
    if (positivo(a.ValorBoletoEntrada) && !positivo(a.ValorBoletos)) {
        a.ValorUnitarioBoleto = a.ValorBoletoEntrada;
        a.QuantBoletos = 0;
    }
    AtualizaTotaisAcordo(a);
}

void IniciaAcordo(AcordoWendal& a)
{
    a.Parcelas = 1;
    a.TipoData = int(Periodicidade::Meses);
    a.QuantData = 1;
    a.QuantBoletos = 1;
    a.QuantBoletoEntrada = 1;
}

QDate VencimentoParcela(const QDate& primeira, Periodicidade periodicidade, int quantidade, int n)
{
    if (!primeira.isValid() || n <= 0) return primeira;
    int dia = primeira.day(), mes = primeira.month(), ano = primeira.year();
    switch (periodicidade) {
    case Periodicidade::Dias: return primeira.addDays(qint64(quantidade) * n);
    case Periodicidade::Anos: ano += quantidade * n; break;
    case Periodicidade::Meses: {
        const int meses = (mes - 1) + quantidade * n;
        ano += meses / 12;
        mes = meses % 12 + 1;
        break;
    }
    }
    // The day kept, corrected to the month's length.
    if (mes == 2 && dia > 28) dia = QDate::isLeapYear(ano) ? 29 : 28;
    else if ((mes == 4 || mes == 6 || mes == 9 || mes == 11) && dia == 31) dia = 30;
    else if (dia > 31) dia = 30;
    return QDate(ano, mes, dia);
}

QList<Currency> ValoresParcelas(Currency total, int parcelas)
{
    QList<Currency> valores;
    if (parcelas < 1) parcelas = 1;
    const Currency cada = (total / std::int64_t(parcelas)).rounded(2, Rounding::TowardZero);
    Currency soma;
    for (int i = 0; i < parcelas - 1; ++i) {
        valores << cada;
        soma += cada;
    }
    valores << total - soma;
    return valores;
}

} // namespace lavrix::case_intake
