#include "timesheets/rules/importacaotransferencia.h"

#include "core/audit/audit.h"
#include "core/files/registrotransferencia.h"
#include "core/routines/datas.h"
#include "core/routines/tamanhocolunas.h"
#include "platform/money/checkedamount.h"
#include "timesheets/rules/revisaoficha.h"

#include <QFile>
#include <variant>

namespace lavrix::timesheets {

namespace {

FichaTempo fichaDoRegistro(const core::RegistroTransferencia& r, const QString& marca, const QString& hist)
{
    FichaTempo f;
    f.advogado = r.advogado;
    f.cliente = r.cliente;
    f.tipo = r.tipo;
    f.setor = r.setor;
    f.usuario = r.usuario;
    f.tempo = r.tempo;
    f.pasta = r.pasta;
    f.unidade = r.unidade;
    f.prConta = r.prConta;
    f.tempoSimplificado = r.tempoSimplificado;
    f.fatura = marca;
    f.obs = r.obs;
    f.hist = hist;
    f.data = r.data.date();
    f.valor = r.valor;
    f.valorT = r.valorT;
    f.quant = r.quant;
    f.status = r.status;
    f.mov = r.mov;
    f.tipoF = r.tipoF;
    return f;
}

DebiteImportado debiteDoRegistro(const core::RegistroTransferencia& r, const QString& marca, const QString& hist)
{
    DebiteImportado d;
    d.advogado = r.advogado;
    d.cliente = r.cliente;
    d.tipoDeb = r.tipo;
    d.setor = r.setor;
    d.usuario = r.usuario;
    d.pasta = r.pasta;
    d.unidade = r.unidade;
    d.prConta = r.prConta;
    d.fatura = marca;
    d.obs = r.obs;
    d.hist = hist;
    d.data = r.data;
    d.valorAdv = r.valor;
    d.valorT = r.valorT;
    d.quantidade = r.quant;
    d.status = r.status;
    d.mov = r.mov;
    d.valorUnitarioAdv = r.valorUnitarioAdv;
    d.valorUnitarioCliente = r.valorUnitarioCliente;
    return d;
}

// Stores one record; the number, or the refusal.
std::variant<int, QString> gravaRegistro(db::Database& db, TipoTransferencia tipo, const core::RegistroTransferencia& r,
                                         const QString& marca, const ContextoTransferencia& c)
{
    if (!r.campoInvalido.isEmpty())
        return QStringLiteral("o campo %1 não é um número válido ou está fora do intervalo aceito").arg(r.campoInvalido);
    if (c.dataLiberada && !c.dataLiberada(r.data.date()))
        return QStringLiteral("a data %1 está num mês fechado ou antes da data de bloqueio").arg(r.data.toString(QStringLiteral("dd/MM/yyyy")));
    const QString momento = MomentoRevisao(c.agora);
    if (tipo == TipoTransferencia::Fichas) {
        PedidoGravacao p;
        p.ficha = fichaDoRegistro(r, marca,
                                  r.hist + QLatin1Char('\n') + QStringLiteral("FT importado em ") + momento + QStringLiteral(" por ")
                                      + c.usuario.login + QStringLiteral(" - (Arq. TXT)"));
        p.verifica = false;
        p.semValoracao = true;
        const ResultadoGravacaoFicha g = GravaFicha(db, p, c.usuario);
        if (!g.gravada()) return g.mensagem.isEmpty() ? QStringLiteral("a ficha não pôde ser gravada") : g.mensagem;
        return g.numero;
    }
    QString hist = r.hist + QLatin1Char('\n') + QStringLiteral("Debite importado em ") + momento + QStringLiteral(" por ") + c.usuario.login;
    hist.remove(QChar(u'\0'));
    const DebiteImportado d = debiteDoRegistro(r, marca, hist);
    if (auto longo = core::ValorForaDaColuna(
            db, QStringLiteral("Rirod_Debite"),
            {{QStringLiteral("Advogado"), d.advogado}, {QStringLiteral("Cliente"), d.cliente}, {QStringLiteral("TipoDeb"), d.tipoDeb},
             {QStringLiteral("Setor"), d.setor}, {QStringLiteral("Usuario"), d.usuario}, {QStringLiteral("Pasta"), d.pasta},
             {QStringLiteral("Unidade"), d.unidade}, {QStringLiteral("PRConta"), d.prConta}, {QStringLiteral("Fatura"), d.fatura},
             {QStringLiteral("Obs"), d.obs}, {QStringLiteral("Hist"), d.hist}, {QStringLiteral("Tipo"), d.tipo},
             {QStringLiteral("Valor_Adv"), QVariant::fromValue(d.valorAdv)}, {QStringLiteral("ValorT"), QVariant::fromValue(d.valorT)},
             {QStringLiteral("Quantidade"), QVariant::fromValue(d.quantidade)},
             {QStringLiteral("ValorUnitario_Adv"), QVariant::fromValue(d.valorUnitarioAdv)},
             {QStringLiteral("ValorUnitarioCliente"), QVariant::fromValue(d.valorUnitarioCliente)}}))
        return *longo;
    db::Transaction t(db);
    const int numero = InsereDebiteImportado(db, d);
    core::GravaSegNaConexao(db, c.usuario.login, QStringLiteral("TDebite"), QStringLiteral("Inserir"), QString::number(numero),
                            QString(), r.cliente, r.valorT);
    t.commit();
    return numero;
}

} // namespace

QString MarcaImportacao(const QDateTime& agora) { return QStringLiteral("IMP") + core::DataHoraCompacta(agora); }

ResultadoTransferencia ImportaTransferencia(db::Database& db, TipoTransferencia tipo, const QString& caminho,
                                            const ContextoTransferencia& c)
{
    ResultadoTransferencia res;
    res.marca = MarcaImportacao(c.agora);
    res.listaNumeros = tipo == TipoTransferencia::Fichas ? QStringLiteral(" das Fichas Tempo numero(s) ")
                                                         : QStringLiteral(" dos debites numero(s) ");
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        res.erroLeitura = QStringLiteral("O arquivo %1 não pôde ser aberto.").arg(caminho);
        return res;
    }
    for (int posicao = 1;; ++posicao) {
        const QByteArray bytes = arquivo.read(core::kTamanhoRegistroTransferencia);
        if (bytes.isEmpty()) break;
        const std::optional<core::RegistroTransferencia> r = core::LeRegistroTransferencia(bytes);
        if (!r) {
            res.erroLeitura = QStringLiteral("O registro %1 do arquivo está incompleto (%2 de %3 bytes); a importação parou nele.")
                                  .arg(posicao)
                                  .arg(bytes.size())
                                  .arg(core::kTamanhoRegistroTransferencia);
            break;
        }
        // The run's total must hold this record's value before it is stored.
        const std::optional<Currency> total = checkedAdd(res.total, r->valorT);
        if (!total) {
            res.recusas << QStringLiteral("Registro %1 (cliente %2): o total da importação passa do limite dos valores")
                               .arg(posicao)
                               .arg(r->cliente);
            continue;
        }
        const auto gravado = gravaRegistro(db, tipo, *r, res.marca, c);
        if (const QString* recusa = std::get_if<QString>(&gravado)) {
            res.recusas << QStringLiteral("Registro %1 (cliente %2): %3").arg(posicao).arg(r->cliente, *recusa);
            continue;
        }
        const int numero = std::get<int>(gravado);
        res.numeros << numero;
        res.total = *total;
        res.listaNumeros += QString::number(numero) + QLatin1Char(',');
        res.ultimoCliente = r->cliente;
    }
    return res;
}

} // namespace lavrix::timesheets
