#include "invoices/rules/gravacaonotaf.h"

#include "core/audit/audit.h"
#include "core/routines/contadores.h"
#include "core/routines/datas.h"
#include "core/routines/safesave.h"
#include "core/services/boletos.h"
#include "invoices/data/aliquotaspadrao.h"
#include "invoices/data/registronotaf.h"
#include "invoices/rules/exclusaonotaf.h"
#include "invoices/rules/textonfse.h"
#include "invoices/rules/valoresnotaf.h"
#include "platform/db/dberror.h"
#include "platform/text/texthelpers.h"
#include "platform/ui/failure.h"
#include "platform/ui/prompt.h"

#include <QRegularExpression>
#include <limits>

namespace lavrix::invoices {

using ::lavrix::text::texto;

namespace gravacao_notaf {

QString campo(const db::RecordSet& r, const char* nome) { return texto(r.value(QString::fromLatin1(nome))).trimmed(); }

// The city code of an IBGE code from the city-hall list (0 when absent).
int cidadeDaLista(const QList<PrefeituraNotaF>& lista, const QString& ibge)
{
    for (const PrefeituraNotaF& p : lista)
        if (p.ibge == ibge) return p.cidade;
    return 0;
}

// The net value of the row as stored (old values) and as typed.
Currency liquidoGravado(const db::RecordSet& r)
{
    return ValorLiquido(LeTotaisNotaF([&r](const QString& c) { return r.fieldByName(c).oldValue(); }));
}

Currency liquidoAtual(const db::RecordSet& r)
{
    return ValorLiquido(LeTotaisNotaF([&r](const QString& c) { return r.value(c); }));
}

const QString kTituloEmissao = QStringLiteral("Emissão de NFSe");

} // namespace gravacao_notaf

QString TextoIBPT(bool ativo, double percentual, const QString& mensagem, Currency valor)
{
    if (!ativo) return {};
    const Currency p = Currency::fromDouble(percentual);
    const Currency imposto = (valor * p / 100).rounded(2);
    return mensagem + QStringLiteral(" - ") + p.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(',')) +
           QStringLiteral("%: ") + imposto.toBr(2);
}

QString TextoIBPTUnidade(db::Database& db, const QString& unidade, Currency valor)
{
    auto q = db.select(QStringLiteral("SELECT IBPTAtivo, IBPTPercentual, IBPTMensagem FROM Rirod_Unidade WHERE Codigo = :u"),
                       {{QStringLiteral("u"), unidade.trimmed()}});
    if (!q.next()) return {};
    return TextoIBPT(q.toInt(QStringLiteral("IBPTAtivo")) == 1, q.value(QStringLiteral("IBPTPercentual")).toDouble(),
                     q.text(QStringLiteral("IBPTMensagem")), valor);
}

QString ObservacaoNotaF(const QString& obs, const QStringList& linhasAdvogados, const QString& mensagemIBPT,
                        const QString& textoIBPT)
{
    QString r = obs;
    auto acrescenta = [&r](const QString& linha) {
        if (r.trimmed().isEmpty()) r = linha;
        else r += QLatin1Char('\r') + linha;
    };
    for (const QString& linha : linhasAdvogados)
        if (!r.contains(linha)) acrescenta(linha);
    if (textoIBPT.isEmpty()) return r;
    if (!mensagemIBPT.isEmpty()) {
        const QRegularExpression existente(QStringLiteral("(^|[\\r\\n])") +
                                           QRegularExpression::escape(mensagemIBPT + QStringLiteral(" - ")) +
                                           QStringLiteral("[^\\r\\n]*"));
        const QRegularExpressionMatch m = existente.match(r);
        if (m.hasMatch()) {
            const int inicio = m.capturedStart() + m.captured(1).size();
            return r.left(inicio) + textoIBPT + r.mid(m.capturedEnd());
        }
    }
    if (r.trimmed().isEmpty()) {
        QString t = textoIBPT;
        while (!t.isEmpty() && t.back().isSpace()) t.chop(1);
        return t;
    }
    return r + QLatin1Char('\r') + textoIBPT;
}

QStringList LinhasAdvogadosNotaF(db::Database& db, const QStringList& codigos)
{
    QStringList linhas;
    for (const QString& codigo : codigos) {
        auto q = db.select(QStringLiteral("SELECT Codigo, Nome, OAB FROM Rirod_Advogado WHERE Codigo = :c AND Status = 'Ativo'"),
                           {{QStringLiteral("c"), codigo.trimmed()}});
        if (!q.next()) continue;
        linhas << QStringLiteral("Advogado: ") + q.text(QStringLiteral("Nome")) + QStringLiteral(" CPF: ") +
                      q.text(QStringLiteral("Codigo")) + QStringLiteral(" OAB: ") + q.text(QStringLiteral("OAB"));
    }
    return linhas;
}

std::optional<QString> NovoContadorNotaFiscal(const QString& contador, const QString& numero)
{
    const QString c = contador.trimmed();
    const QString n = numero.trimmed();
    bool avanca = false;
    if (c.isEmpty()) {
        avanca = n == QLatin1String("1");
    } else {
        bool ok = false;
        const qint64 v = c.toLongLong(&ok);
        avanca = ok && v < std::numeric_limits<qint64>::max() && QString::number(v + 1) == n;
    }
    if (!avanca) return std::nullopt;
    return n.size() < 19 ? n : QStringLiteral("0");
}

QString NumeroPropostoNotaF(db::Database& db)
{
    const QString c = ::lavrix::text::texto(db.scalar(QStringLiteral("SELECT UltimaNotaFiscal FROM Rirod_Default_"))).trimmed();
    if (c.isEmpty()) return QStringLiteral("1");
    bool ok = false;
    const qint64 v = c.toLongLong(&ok);
    if (!ok || v == std::numeric_limits<qint64>::max()) return {};
    return QString::number(v + 1);
}

bool ValidaAliquotaImpostos(db::Database& db, const QString& unidade, const QString& cliente)
{
    const AliquotasPadrao a = LeAliquotasPadraoCliente(db, unidade, cliente);
    if (!a.encontrada) return true;
    return !(a.iss.nula || a.irrf.nula || a.csll.nula || a.cofins.nula || a.pis.nula || a.inss.nula);
}

bool AnalisaNumeroNF(db::Database& db, const QString& numero)
{
    return !db.scalar(QStringLiteral("SELECT 1 FROM Rirod_NotaF WHERE Numero = :n"), {{QStringLiteral("n"), numero.trimmed()}})
                .isValid();
}

std::optional<QString> CompletaNotaAntesGravar(db::Database& db, db::RecordSet& nota,
                                               const ContextoGravacaoNotaF& ctx)
{
    using gravacao_notaf::campo;
    const bool retido = nota.fieldByName(QStringLiteral("IssRetidoCliente")).asBool();
    const QVariant regime = nota.value(QStringLiteral("rps_regime_tributacao"));
    if (nota.value(QStringLiteral("rps_optante_simples")).toInt() == 1 && regime.toInt() != 5 && regime.toInt() != 6)
        return QStringLiteral("Se a empresa é optante pelo Simples Nacional, o Regime Especial de Tributação deve ser:\r"
                              "MEI - Simples Nacional ou ME EPP - Simples Nacional.\r\rFavor verificar.");
    if (retido && !regime.isNull() && regime.toInt() == 5)
        return QStringLiteral("Não é possível reter ISS para empresa simples nacional MEI. \rOpções de simples : \r\r"
                              "MEI = Microempreendedor individual.\r"
                              "ME EPP = Micro Empresa e Empresa de Pequeno Porte.");
    const QString unidade = campo(nota, "Unidade");
    const QString cliente = campo(nota, "Cliente");
    if (ctx.usaNFSePorUnidade) {
        if (unidade.isEmpty()) return QStringLiteral("Favor selecionar a unidade da nota fiscal !");
        if (!ValidaAliquotaImpostos(db, unidade, cliente))
            return QStringLiteral("Existe alguma alíquota inválida no cadastro de unidade.\r"
                                  "O emissor de nota fiscal não irá transmitir NFSe onde as alíquotas NÃO estejam "
                                  "definidas corretamente.\r"
                                  "Favor definir as alíquotas de retenções e impostos no cadastro de unidade.");
    }
    if (campo(nota, "rps_CNAE").isEmpty()) nota.setValue(QStringLiteral("rps_CNAE"), QVariant());

    AtualizaTomadorNotaF(db, nota, false);

    // The emission city.
    QString ibge = campo(nota, "codigo_municipio_IBGE");
    const int cidade = nota.value(QStringLiteral("Cidade_NFSe")).toInt();
    if ((ibge.isEmpty() || cidade != 0) && !ctx.usaNFSePorUnidade) {
        static const QList<QPair<QString, QString>> cidades = {{QStringLiteral("Belo Horizonte"), QStringLiteral("3106200")},
                                                               {QStringLiteral("Nova Lima"), QStringLiteral("3144805")},
                                                               {QStringLiteral("Porto Alegre"), QStringLiteral("4314902")}};
        for (const auto& [nome, codigo] : cidades)
            if (ctx.cidadeEmissao == nome) {
                ibge = codigo;
                nota.setValue(QStringLiteral("codigo_municipio_IBGE"), codigo);
            }
    }
    if (!ibge.isEmpty() && nota.value(QStringLiteral("Cidade_NFSe")).toInt() == 0) {
        const int daLista = gravacao_notaf::cidadeDaLista(ctx.prefeituras, ibge);
        nota.setValue(QStringLiteral("Cidade_NFSe"), daLista > 0 ? daLista : 1);
    }

    // The observation: lawyer lines and the approximate-tax line.
    const QStringList linhas = ctx.advNF ? LinhasAdvogadosNotaF(db, ctx.advogados) : QStringList();
    QString mensagem;
    if (auto q = db.select(QStringLiteral("SELECT IBPTMensagem FROM Rirod_Unidade WHERE Codigo = :u"),
                           {{QStringLiteral("u"), unidade}});
        q.next())
        mensagem = q.text(QStringLiteral("IBPTMensagem"));
    const QString obs = texto(nota.value(QStringLiteral("OBS")));
    const QString nova = ObservacaoNotaF(obs, linhas, mensagem,
                                         TextoIBPTUnidade(db, unidade, Currency::fromVariant(nota.value(QStringLiteral("ValorF")))));
    if (nova != obs) nota.setValue(QStringLiteral("OBS"), nova);
    return std::nullopt;
}

bool AtualizaTomadorNotaF(db::Database& db, db::RecordSet& nota, bool completo)
{
    auto q = db.select(QStringLiteral("SELECT Razao, Endereco, Numero, Complemento, Bairro, Cidade, UF, Inscricao, Cep, "
                                      "email_nfse, Retem, R_ISS FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                       {{QStringLiteral("c"), texto(nota.value(QStringLiteral("Cliente"))).trimmed()}});
    if (!q.next()) return false;
    static const QList<QPair<const char*, const char*>> copiados = {
        {"Nome", "Razao"}, {"Endereco", "Endereco"}, {"Bairro", "Bairro"}, {"Cidade", "Cidade"},
        {"UF", "UF"},      {"IE", "Inscricao"},      {"CEP", "Cep"}};
    for (const auto& [destino, origem] : copiados)
        nota.setValue(QString::fromLatin1(destino), q.value(QString::fromLatin1(origem)));
    if (!completo) return true;
    nota.setValue(QStringLiteral("Endereco_Numero"), q.value(QStringLiteral("Numero")));
    nota.setValue(QStringLiteral("Endereco_Complemento"), q.value(QStringLiteral("Complemento")));
    const QString email = q.text(QStringLiteral("email_nfse")).trimmed();
    if (texto(nota.value(QStringLiteral("email_cliente"))).trimmed().isEmpty() && !email.isEmpty() &&
        PrimeiroEmailValido(email) == email)
        nota.setValue(QStringLiteral("email_cliente"), email);
    const bool retem = q.toInt(QStringLiteral("Retem")) == 2 && Currency::fromVariant(q.value(QStringLiteral("R_ISS"))) > Currency();
    nota.setValue(QStringLiteral("IssRetidoCliente"), retem ? 1 : 0);
    return true;
}

void AvancaContadorNotaFiscal(db::Database& db, const QString& numero)
{
    for (;;) {
        QVariant lido;
        {
            auto q = db.select(QStringLiteral(
                "UPDATE Rirod_Default_ SET UltimaNotaFiscal = UltimaNotaFiscal RETURNING UltimaNotaFiscal"));
            if (!q.next()) return;
            lido = q.value(0);
        }
        const std::optional<QString> novo = NovoContadorNotaFiscal(texto(lido), numero);
        if (!novo) return;
        if (core::IncrementaUltimaNotaFiscal(db, lido, *novo)) return;
    }
}

void RegistraNotaGravada(db::Database& db, db::RecordSet& nota, const ContextoGravacaoNotaF& ctx)
{
    using gravacao_notaf::campo;
    const bool nova = nota.state() == db::DataSetState::Insert;
    const QString numero = campo(nota, "Numero");
    if (!nova) {
        const db::Field& u = nota.fieldByName(QStringLiteral("Unidade"));
        const QString antiga = texto(u.oldValue()).trimmed();
        const QString atual = texto(u.value()).trimmed();
        if (antiga != atual)
            db.exec(QStringLiteral("UPDATE Rirod_NotaFDet SET Unidade = :nova WHERE Numero = :n AND COALESCE(Unidade, '') = :antiga"),
                    {{QStringLiteral("nova"), atual.isEmpty() ? QVariant() : QVariant(atual)},
                     {QStringLiteral("n"), numero},
                     {QStringLiteral("antiga"), antiga}});
    }
    core::GravaSegNaConexao(db, ctx.usuario, QStringLiteral("TNF"), nova ? QStringLiteral("Inserir") : QStringLiteral("Gravar"),
                            numero, campo(nota, "Dup"), campo(nota, "Cliente"),
                            Currency::fromVariant(nota.value(QStringLiteral("Valor"))));
    AvancaContadorNotaFiscal(db, numero);
}

void LigaGravacaoNotaF(db::RecordSet& nota, std::function<ContextoGravacaoNotaF()> contexto)
{
    nota.beforePost = [contexto](db::RecordSet& r) {
        db::Database db = r.database();
        if (const std::optional<QString> recusa = CompletaNotaAntesGravar(db, r, contexto())) {
            ui::warning(*recusa);
            throw ui::Abort();
        }
    };
    nota.afterWrite = [contexto](db::RecordSet& r) {
        db::Database db = r.database();
        try {
            RegistraNotaGravada(db, r, contexto());
        } catch (const db::DbError& e) {
            if (e.kind() == db::ErrorKind::ConnectionFailed) throw;
            ui::error(QStringLiteral("O parâmetro \"Última Nota Fiscal\" não foi atualizado corretamente.\n") +
                      ui::exceptionText(e));
            throw ui::Abort();
        }
    };
}

bool PerguntasGravacaoNotaF(db::Database& db, db::RecordSet& nota, const std::function<void()>& renumera,
                            const core::RegrasDataPassada& regras)
{
    using gravacao_notaf::campo;
    const bool nova = nota.state() == db::DataSetState::Insert;
    // An invoice always has a taker's client: refused before the database would.
    if (campo(nota, "Cliente").trimmed().isEmpty()) {
        ui::warning(QStringLiteral("Favor selecionar o cliente !"));
        return false;
    }
    static const QList<QPair<QString, QString>> datas = {{QStringLiteral("Data"), QStringLiteral("Data")},
                                                         {QStringLiteral("Vencimento"), QStringLiteral("Vencimento")},
                                                         {QStringLiteral("Data_Desc"), QStringLiteral("Data Desconto")}};
    for (const auto& [nome, rotulo] : datas) {
        const db::Field& f = nota.fieldByName(nome);
        if (f.value() == f.oldValue()) continue;
        core::CampoData c;
        c.rotulo = rotulo;
        c.valor = f.value();
        c.valorAntigo = f.oldValue();
        c.inserindo = nova;
        if (!core::VerificaDataPassadaCampo(c, true, false, true, regras)) return false;
    }
    const QString numero = campo(nota, "Numero");
    if (nova && !AnalisaNumeroNF(db, numero)) {
        if (ui::confirm(QStringLiteral("O número da NF já está registrado no sistema, deseja gerar um novo número ?"),
                        QStringLiteral("Número")) &&
            renumera)
            renumera();
        return false;
    }
    if (const std::optional<QString> outros = ValidaClienteItens(db, numero, campo(nota, "Cliente"));
        outros && !ui::confirm(*outros + QStringLiteral("\rConfirma gravação da nota com itens de outro cliente?"), {},
                               ui::PromptKind::Warning))
        return false;
    int boleto = 0;
    if (!nova && core::NFAssociadaBoleto(numero, &boleto, false) &&
        !nota.fieldByName(QStringLiteral("Valor")).oldValue().isNull() &&
        gravacao_notaf::liquidoGravado(nota).rounded(2) != gravacao_notaf::liquidoAtual(nota).rounded(2)) {
        ui::warning(QStringLiteral("NF está associado a um boleto bancário com ID ( ") + QString::number(boleto) +
                    QStringLiteral(" ) \rFavor cancelar o boleto primeiro antes de altera o valor."));
        return false;
    }
    const bool retido = nota.fieldByName(QStringLiteral("IssRetidoCliente")).asBool();
    if (retido && Currency::fromVariant(nota.value(QStringLiteral("nfse_aliquota_iss"))) <= Currency() &&
        Currency::fromVariant(nota.value(QStringLiteral("Valor"))) > Currency() &&
        !ui::confirm(QStringLiteral("Para clientes com ISS retido, a alíquota deve ser maior que zero.\r"
                                    "Deseja continuar assim mesmo ?"),
                     gravacao_notaf::kTituloEmissao))
        return false;
    if (retido) {
        const QString inscricao = texto(db.scalar(QStringLiteral("SELECT InscricaoM FROM VW_Rirod_Clientes WHERE Codigo = :c"),
                                                  {{QStringLiteral("c"), campo(nota, "Cliente")}}))
                                      .trimmed();
        if (inscricao.isEmpty() &&
            !ui::confirm(QStringLiteral("Para clientes com ISS retido, a Inscrição Municipal deve estar preenchida .\r"
                                        "Deseja continuar assim mesmo ?"),
                         gravacao_notaf::kTituloEmissao))
            return false;
    }
    // ComparaISSItensNF: the items' withheld ISS against the mark.
    int itens = 0;
    bool itensRetem = false;
    {
        auto q = db.select(QStringLiteral("SELECT COUNT(*) AS itens, "
                                      "SUM(CASE WHEN R_ISS > 0 THEN 1 ELSE 0 END) AS retem "
                                      "FROM Rirod_NotaFDet WHERE Numero = :n"),
                           {{QStringLiteral("n"), numero}});
        if (q.next()) {
            itens = q.toInt(QStringLiteral("itens"));
            itensRetem = q.toInt(QStringLiteral("retem")) > 0;
        }
    }
    if (itens > 0) {
        if (itensRetem != retido) {
            ui::warning(itensRetem ? QStringLiteral("O ISS dos itens não confere com o ISS Retido selecionado, de acordo "
                                                    "com os itens o ISS deve ser retido !")
                                   : QStringLiteral("O ISS dos itens não confere com o ISS Retido selecionado, de acordo "
                                                    "com os itens o ISS NÃO deve ser retido !"));
            if (!ui::confirm(QStringLiteral("Deseja continuar a gravação da NF ?\rIsto pode causar erro na transmissão da NFSe."),
                             gravacao_notaf::kTituloEmissao))
                return false;
        }
    }
    return true;
}

bool GravaNotaF(db::RecordSet& nota)
{
    return core::SalvaDataSet(nota, QStringLiteral("Rirod_NotaF"), true, [](const std::exception& e) {
        if (dynamic_cast<const ui::Abort*>(&e)) return;  // told already
        const auto* erro = dynamic_cast<const db::DbError*>(&e);
        if (erro && erro->kind() == db::ErrorKind::UniqueViolation)
            ui::error(QStringLiteral("Não foi possível cadastrar a Nota Fiscal pois já existe uma nota com este número.\r"
                                     "O parâmetro \"Última Nota Fiscal\" pode não ter sido atualizado corretamente"));
        else
            ui::error(QStringLiteral("Ocorreu uma falha ao cadastrar a Nota Fiscal. Cadastro cancelado. ") +
                      ui::exceptionText(e));
    });
}

} // namespace lavrix::invoices
