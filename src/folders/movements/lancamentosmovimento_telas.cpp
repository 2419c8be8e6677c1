// The launches of a movement or folder: the time-sheet and expense entries,
// the deadline, the follow-up, the document store, the piece, the
// standard text and the scanning.
#include "folders/movements/lancamentosmovimento.h"

#include "core/access/access.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/routines/bloqueiolancamento.h"
#include "core/routines/documentosged.h"
#include "core/serviceregistry.h"
#include "core/services/agendaprazos.h"
#include "core/services/digitalizacaomovimento.h"
#include "core/session.h"
#include "folders/parties/regraspastas.h"
#include "folders/rules/diferencaspasta.h"
#include "folders/screen/telasfilhas.h"
#include "platform/db/query.h"
#include "platform/ui/prompt.h"
#include "shell/main/tmain_form.h"
#include "ui_common/janelascompartilhadas.h"
#include "ui_common/screenregistry.h"
#include "ui_common/telageraos.h"
#include "ui_common/telavinculomovimentacaoged.h"
#include "platform/text/texthelpers.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
namespace lavrix::folders {

namespace {

using ::lavrix::text::s;
using ::lavrix::text::texto;

bool diferencaTelaLancamento(const QString& perfil, DiferencaPasta d) { return TemDiferenca(perfil, d); }

QString escalarTelaLancamento(db::Database& db, const QString& sql, const db::Params& p)
{
    return texto(db.scalar(sql, p));
}

} // namespace

// ---------------------------------------------------------------- launches

namespace {
bool movimentoGravado(const DadosLancamento& d) { return !d.pasta.isEmpty() && d.mov > 0; }
} // namespace

bool VerificaBloqueioPasta(const DadosLancamento& d)
{
    if (!d.contrato.isEmpty() && !core::VerificaBloqueioLancamento(s("contrato"), d.contrato, d.cliente)) return false;
    if (!core::VerificaBloqueioLancamento(s("pastas"), d.pasta)) return false;
    return core::VerificaBloqueioLancamento(s("processo"), d.pasta);
}

bool LancaFichaMovimento(const DadosLancamento& d, QWidget* pai)
{
    if (!movimentoGravado(d) || !VerificaBloqueioPasta(d)) return false;
    db::Database& db = core::database();
    const ContextoLancamento c = ContextoLancamento::atual(db);
    if (diferencaTelaLancamento(c.perfil, DiferencaPasta::FichaUnicaPorMovimento) &&
        db.scalar(s("SELECT COUNT(*) FROM Rirod_FichaT WHERE mov = :m AND Pasta = :p"), {{s("m"), d.mov}, {s("p"), d.pasta}})
                .toInt() > 0) {
        ui::information(s("Já existe uma ficha tempo para esta movimentação."));
        return false;
    }
    ui_common::TelaFichaPasta* tela = IniciaFicha(FichaDoMovimento(db, d, c), pai);
    if (!tela) return false;
    tela->VerificaCliente();
    core::MostraRestricaoCliente(d.cliente);
    return true;
}

bool LancaFichaPasta(const DadosLancamento& d, QWidget* pai)
{
    if (d.pasta.isEmpty() || !VerificaBloqueioPasta(d)) return false;
    db::Database& db = core::database();
    ui_common::TelaFichaPasta* tela = IniciaFicha(FichaDaPasta(db, d, ContextoLancamento::atual(db)), pai);
    if (!tela) return false;
    core::MostraRestricaoCliente(d.cliente);
    tela->FocaClienteTempo();
    return true;
}

bool LancaDebiteMovimento(const DadosLancamento& d, QWidget* pai)
{
    if (!VerificaBloqueioPasta(d) || !movimentoGravado(d)) return false;
    db::Database& db = core::database();
    if (!IniciaDebite(DebiteDoMovimento(db, d, ContextoLancamento::atual(db)), pai)) return false;
    core::MostraRestricaoCliente(d.cliente);
    return true;
}

bool LancaDebitePasta(const DadosLancamento& d, QWidget* pai)
{
    if (d.pasta.isEmpty() || !VerificaBloqueioPasta(d)) return false;
    db::Database& db = core::database();
    if (!IniciaDebite(DebiteDaPasta(db, d, ContextoLancamento::atual(db)), pai)) return false;
    core::MostraRestricaoCliente(d.cliente);
    return true;
}

bool LancaPrazo(const DadosLancamento& d, QWidget* pai, bool doMovimento)
{
    Q_UNUSED(pai);
    if (d.pasta.isEmpty() || (doMovimento && d.mov <= 0)) return false;
    core::AgendaPrazos& agenda = core::requireService<core::AgendaPrazos>();
    if (diferencaTelaLancamento(core::datamGer().instalacao(), DiferencaPasta::PrazoUnidadeDaPasta)) agenda.DefineUnidade(d.unidade);
    agenda.IniciaExt(QString(), d.advogadoPasta, 0, -1, doMovimento ? QString::number(d.mov) : QString(), 0, s("inserir"),
                     d.pasta);
    return true;
}

namespace {
// The service-order dialog for the movement (when > 0) or the folder; false
// when it was not shown.
bool abreProvidencia(int movimento, const QString& pasta, QWidget* pai)
{
    ui_common::TelaGeraOS* geraOS = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TForm_GeraOS"), pai, geraOS);
    if (!w) return false;
    if (!geraOS->Prepara(movimento, pasta)) {
        delete w;
        return false;
    }
    ui_common::showModal(w);
    return true;
}
} // namespace

ResultadoProvidencia LancaProvidenciaMovimento(const DadosLancamento& d, QWidget* pai)
{
    if (!movimentoGravado(d)) return ResultadoProvidencia::Parada;
    if (core::datamGer().LeParametroLogico(s("ObrigaDistrMovLanProv")) && d.mDistribuicao.trimmed().isEmpty()) {
        ui::warning(s("Para solicitar diligência ao Service deve ser preenchido o campo distribuição !"));
        return ResultadoProvidencia::PedeDistribuicao;
    }
    return abreProvidencia(d.mov, QString(), pai) ? ResultadoProvidencia::Aberta : ResultadoProvidencia::Parada;
}

bool LancaProvidenciaPasta(const DadosLancamento& d, QWidget* pai)
{
    if (d.pasta.isEmpty()) return false;
    return abreProvidencia(0, d.pasta, pai);
}

namespace {

// Runs once when the document window is hidden, then goes away.
class AoFecharGed : public QObject {
public:
    AoFecharGed(QWidget* janela, std::function<void()> fechou) : QObject(janela), m_fechou(std::move(fechou))
    {
        janela->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::Hide || e->type() == QEvent::Close) {
            o->removeEventFilter(this);
            auto fechou = std::move(m_fechou);
            deleteLater();
            if (fechou) fechou();
        }
        return false;
    }

private:
    std::function<void()> m_fechou;
};

bool abreGed(const QString& pasta, int mov, std::function<void()> fechou)
{
    if (!ui_common::AbreGED(s("Pastas"), pasta, 0, mov)) {
        ui_common::tellNotAvailable();
        return false;
    }
    if (fechou) {
        if (QWidget* janela = ui_common::janelaGed()) {
            // A window still shown from an earlier opener keeps only the latest watcher.
            for (AoFecharGed* antigo : janela->findChildren<AoFecharGed*>(Qt::FindDirectChildrenOnly)) {
                janela->removeEventFilter(antigo);
                antigo->deleteLater();
            }
            new AoFecharGed(janela, std::move(fechou));
        }
    }
    return true;
}

QString contagem(int n) { return n > 0 ? s("( ") + QString::number(n) + s(" )") : QString(); }

} // namespace

bool LancaGedMovimento(const DadosLancamento& d, QWidget* pai, std::function<void()> fechou)
{
    Q_UNUSED(pai);
    if (!movimentoGravado(d)) return false;
    return abreGed(d.pasta, d.mov, std::move(fechou));
}

bool LancaGedPasta(const DadosLancamento& d, QWidget* pai, std::function<void()> fechou)
{
    Q_UNUSED(pai);
    if (d.pasta.isEmpty()) return false;
    return abreGed(d.pasta, 0, std::move(fechou));
}

QString LegendaGedMovimento(int mov)
{
    const QString pasta =
        mov > 0 ? escalarTelaLancamento(core::database(), s("SELECT Codigo_Comp FROM Rirod_ProcMov WHERE Ident = :i"), {{s("i"), mov}})
                : QString();
    return s("GED Mov. ") + (pasta.isEmpty() ? QString() : contagem(core::QtdDocsGED(mov, pasta, s("Pastas"))));
}

QString LegendaGedPasta(const QString& pasta) { return s("GED Pasta ") + contagem(core::QtdDocsGED(0, pasta, s("Pastas"))); }

bool AssociaGeds(const DadosLancamento& d, QWidget* pai)
{
    if (d.pasta.isEmpty()) return false;
    ui_common::TelaVinculoMovimentacaoGed* vinculo = nullptr;
    QWidget* w = ui_common::createScreenWith(s("TfrmVinculo_Movimentacao_Ged"), pai, vinculo);
    if (!w) return false;
    // The screen shows itself (maximised, not modal).
    vinculo->Inicia(d.pasta);
    return true;
}

bool CriaPeca(const DadosLancamento& d, QWidget* pai)
{
    Q_UNUSED(pai);
    if (d.pasta.isEmpty()) return false;
    if (!ui_common::AbreGEDPeca(s("Pastas"), d.pasta, 0, d.mov > 0 ? d.mov : 0)) {
        ui_common::tellNotAvailable();
        return false;
    }
    return true;
}

bool SelecionaTextoPadrao(const DadosLancamento& d, const ContextoLancamento& c, TextoPadraoEscolhido& escolhido)
{
    escolhido = {};
    if (d.codMov.isEmpty()) return false;
    if (c.bloqueiaMoviPublicadores && !d.origemMov.isEmpty()) {
        ui::warning(s("Não é possível alterar uma movimentação originada de uma publicação ou Vigilo!"));
        return false;
    }
    if (!d.movDescricao.trimmed().isEmpty() &&
        !ui::confirm(s("Já existe descrição na movimentação, deseja realmente selecionar um texto padrão?"), s("Texto"),
                     ui::PromptKind::Warning, ui::Answer::No))
        return false;
    QString textoPadrao, explicacao;
    BuscaTextoPadraoCodMov(d.codMov, textoPadrao, explicacao);
    if (textoPadrao.trimmed().isEmpty() && explicacao.trimmed().isEmpty()) return false;
    if (!textoPadrao.trimmed().isEmpty()) escolhido.descricao = textoPadrao;
    if (!explicacao.trimmed().isEmpty()) escolhido.explicacao = explicacao;
    return true;
}

ResultadoDigitalizacao Digitaliza(const DadosLancamento& d, const ContextoLancamento& c, QWidget* pai)
{
    Q_UNUSED(pai);
    if (!movimentoGravado(d) || !diferencaTelaLancamento(c.perfil, DiferencaPasta::MovimentoDigitaliza)) return ResultadoDigitalizacao::Parada;
    const QString documento = d.movDocumento.trimmed();
    const QString diretorio = documento.isEmpty() ? QString() : QFileInfo(documento).path();
    if (documento.isEmpty() || diretorio.isEmpty()) {
        ui::warning(s("Caminho do arquivo inválido."));
        return ResultadoDigitalizacao::FocaDocumento;
    }
    if (!QDir(diretorio).exists()) {
        ui::warning(s("Diretório \"") + diretorio + s("\" inexistente."));
        return ResultadoDigitalizacao::FocaDocumento;
    }
    core::DigitalizacaoMovimento* gerador = core::service<core::DigitalizacaoMovimento>();
    if (!gerador) {
        ui::information(core::notAvailableMessage());
        return ResultadoDigitalizacao::Parada;
    }
    // The file goes only below the installation's base folder.
    const QString base = QDir::cleanPath(QDir(gerador->pastaBase()).absolutePath());
    const QString arquivo = QDir::cleanPath(QDir(diretorio).absoluteFilePath(QString::number(d.mov) + s(".txt")));
    if (gerador->pastaBase().trimmed().isEmpty() || documento.contains(s("..")) ||
        !(arquivo.startsWith(base + QLatin1Char('/')))) {
        ui::warning(s("Caminho do arquivo inválido."));
        return ResultadoDigitalizacao::FocaDocumento;
    }
    if (!ui::confirm(s("Esta operação é irreversível. Tem certeza que deseja continuar?"))) return ResultadoDigitalizacao::Parada;
    core::PedidoDigitalizacao pedido;
    pedido.perfil = c.perfil;
    pedido.movimentacao = d.mov;
    pedido.arquivo = arquivo;
    pedido.documento = documento;
    bool ok = false;
    try {
        ok = gerador->gera(pedido);
    } catch (const std::exception&) {
        ok = false;
    }
    if (!ok) {
        ui::warning(s("Ocorreu um erro ao gerar o arquivo. Favor verificar."));
        return ResultadoDigitalizacao::Falhou;
    }
    ui::information(s("Arquivo criado com sucesso."));
    core::database().exec(s("UPDATE Rirod_ProcMov SET Documento_Criado = 1 WHERE Ident = :i"), {{s("i"), d.mov}});
    return ResultadoDigitalizacao::Criado;
}

} // namespace lavrix::folders
