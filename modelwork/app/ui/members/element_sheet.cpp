// modelwork/app/ui/members/element_sheet.cpp, namespace mw::members_ui
#include "modelwork/app/ui/members/element_sheet.h"

#include <QComboBox>
#include <QGridLayout>
#include <QTabWidget>

#include "modelwork/members/wood_calc.h"
#include "platform/ui/asker.h"
#include "platform/ui/qtext.h"

namespace mw::members_ui {

namespace {

// Runs a tabbed sheet of section pages and implements one of those pages, the analogy section. The
// sheet turns a plan into page objects, one per entry it can build, and changes tabs only when the
// current page agrees to be left. Pages and sheet meet in one shared state: leaving an applied
// page marks its section there, and the check on OK reads that state. The analogy page loads
// stiffness and strength defaults from it, derives spring stiffnesses, and on apply fills a header
// and a parameter record.
constexpr const char* kCaption = "VARDO";

void say(std::string_view text) { ui::asker().message(text, kCaption, ui::MB_OK); }

}  // namespace

ElementPage::ElementPage(int resource, std::string_view caption, ElementSheetShared& shared)
    : ui::Dialog(resource, caption), shared_(shared)
{
    // Drops the dialog's top-level window type, so the page sits inside the tab control instead of
    // opening as its own window.
    setWindowFlags(Qt::Widget);
}

bool ElementPage::on_kill_active()
{
    if (!applied_) {
        say(kPageNotAppliedMessage);
        return false;
    }
    // The section is marked when the page is left or the sheet's OK asks it, not when its apply
    // runs. The range test keeps an unset section number (0) from marking a slot.
    if (section_no >= 1 && section_no <= kMaxSheetSections) shared_.applied[std::size_t(section_no)] = 1;
    return true;
}

void ElementPage::apply_refused(std::string_view message)
{
    applied_ = 0;
    // Pages without a status line use this path too, hence the test for the control.
    if (has_control(IDC_PAGE_STATUS)) set_text(IDC_PAGE_STATUS, "");
    say(message);
}

void ElementPage::on_sheet_ok()
{
    if (!check_sheet_complete(shared_)) say(kSheetIncompleteMessage);
}

// ---- CO_Anar --------------------------------------------------------------------

PageRecords CO_Anar::records() const
{
    PageRecords r;
    // Before a successful apply the header is still returned but without parameters, so callers
    // must test has_records before using it.
    r.has_records = applied_ != 0;
    r.header = header_;
    if (r.has_records) r.params.push_back(part_);
    return r;
}

CO_Anar::CO_Anar(ElementSheetShared& shared) : ElementPage(239, "アナロジーモデル断面設定", shared)
{
    edit(IDC_ANAR_SECTION, "使用断面番号", 6, true);
    next_row();
    combo(IDC_ANAR_YIELD, "適用降伏関数の選択", {});
    next_row();
    begin_group("部材剛性");
    edit(IDC_ANAR_LENGTH, "計算用部材長さ(cm)");
    next_row();
    edit(IDC_ANAR_AX, "αx");
    edit(IDC_ANAR_AY, "αy");
    edit(IDC_ANAR_AZ, "αz");
    next_row();
    edit(IDC_ANAR_EA, "EA:", 12, true);
    edit(IDC_ANAR_EIY, "EIy:", 12, true);
    edit(IDC_ANAR_EIZ, "EIz:", 12, true);
    end_group();
    begin_group("ばね剛性");
    edit(IDC_ANAR_K_AXIAL, "軸方向ばね剛性（KN/cm)", 12);
    next_row();
    edit(IDC_ANAR_K_Y, "y軸曲げばね剛性（KN/rad)", 12);
    edit(IDC_ANAR_K_Z, "z軸曲げばね剛性（KN/rad)", 12);
    end_group();
    begin_group("降伏耐力");
    edit(IDC_ANAR_NP, "Np（KN/cm)", 12);
    edit(IDC_ANAR_MPY, "Mpy（KN/rad)", 12);
    edit(IDC_ANAR_MPZ, "Mpz（KN/rad)", 12);
    end_group();
    button(IDC_ANAR_COMPUTE, "設定");
    button(IDC_ANAR_APPLY, "適用");
    label("", IDC_PAGE_STATUS);
    on_button(IDC_ANAR_COMPUTE, [this] { OnCompute(); });
    on_button(IDC_ANAR_APPLY, [this] { OnApply(); });
}

void CO_Anar::exchange(ui::DataExchange& dx)
{
    ui::ddx_int(dx, IDC_ANAR_SECTION, section_no);
    ui::ddx_combo_index(dx, IDC_ANAR_YIELD, yield_row_);
    ui::ddx_real(dx, IDC_ANAR_LENGTH, length_);
    ui::ddx_real(dx, IDC_ANAR_AX, ax_);
    ui::ddx_real(dx, IDC_ANAR_AY, ay_);
    ui::ddx_real(dx, IDC_ANAR_AZ, az_);
    ui::ddx_real(dx, IDC_ANAR_EA, ea_);
    ui::ddx_real(dx, IDC_ANAR_EIY, eiy_);
    ui::ddx_real(dx, IDC_ANAR_EIZ, eiz_);
    ui::ddx_real(dx, IDC_ANAR_K_AXIAL, k_axial_);
    ui::ddx_real(dx, IDC_ANAR_K_Y, k_y_);
    ui::ddx_real(dx, IDC_ANAR_K_Z, k_z_);
    ui::ddx_real(dx, IDC_ANAR_NP, np_);
    ui::ddx_real(dx, IDC_ANAR_MPY, mpy_);
    ui::ddx_real(dx, IDC_ANAR_MPZ, mpz_);
    // The status line is output only: written when the page is shown, not read back on saving.
    if (!dx.save()) set_text(IDC_PAGE_STATUS, status_);
}

bool CO_Anar::on_init()
{
    // The sheet calls only on_init at the first showing, so the defaults must be loaded from here
    // as well.
    on_set_active();
    return true;
}

void CO_Anar::fill_yield_list()
{
    auto* box = qobject_cast<QComboBox*>(control(IDC_ANAR_YIELD));
    if (!box) return;
    box->clear();
    for (const char* item : {"降伏関数：11", "降伏関数：12", "降伏関数：13"}) box->addItem(ui::to_q(item));
    // Qt selects the first item added to an empty list; -1 undoes that, so the user has to choose
    // a function.
    box->setCurrentIndex(-1);
}

void CO_Anar::on_set_active()
{
    // The six defaults come in the order EA, EIy, EIz, Np, Mpy, Mpz. They overwrite edits at each
    // activation, while the length, the α factors and the spring stiffnesses stay. applied_ is not
    // reset, so a page applied earlier can be left again at once.
    const auto& d = shared_.analogy_defaults;
    ea_ = d[0];
    eiy_ = d[1];
    eiz_ = d[2];
    np_ = d[3];
    mpy_ = d[4];
    mpz_ = d[5];
    fill_yield_list();
    yield_row_ = -1;
    update_data(false);
}

void CO_Anar::OnCompute()
{
    if (!update_data(true)) return;
    AnalogySprings k;
    // On failure the earlier spring stiffnesses stay, both in the members and on screen.
    if (!analogy_springs(ea_, eiy_, eiz_, ax_, ay_, az_, length_, k)) return;
    k_axial_ = k.axial;
    k_y_ = k.bend_y;
    k_z_ = k.bend_z;
    update_data(false);
}

void CO_Anar::OnApply()
{
    if (!update_data(true)) return;
    const AnalogyPageValues v{yield_row_, k_axial_, k_y_, k_z_, np_, mpy_, mpz_};
    // An empty message means success; any other text is the reason for refusal.
    const std::string message = analogy_apply(v, header_, part_);
    if (!message.empty()) {
        // exchange() writes status_ to the screen, so a kept success text would reappear at the
        // next update.
        status_.clear();
        apply_refused(message);
        return;
    }
    status_ = kPageAppliedText;
    applied_ = 1;
    update_data(false);
}

// ---- CO_Set ---------------------------------------------------------------------

std::unique_ptr<ElementPage> make_element_page(const ElementPagePlan& plan, ElementSheetShared& shared, int mate,
                                               const ElementPageInputs& inputs)
{
    std::unique_ptr<ElementPage> page;
    switch (plan.page_class) {
    case kPageAnalogy: page = std::make_unique<CO_Anar>(shared); break;
    case kPageSpring: page = std::make_unique<CO_Spring>(shared, mate, inputs); break;
    case kPageIsolatorMacro: page = std::make_unique<Mss_macro_ismodel>(shared, inputs); break;
    case kPageSteel: page = std::make_unique<CO_Steel>(shared, inputs); break;
    case kPageRc: page = std::make_unique<CO_R>(shared, inputs); break;
    case kPageSrc: page = std::make_unique<CO_SRC>(shared, inputs); break;
    case kPageWood: page = std::make_unique<CO_Wood>(shared, inputs); break;
    case kPageRcWall: page = std::make_unique<CO_R_SW>(shared, inputs); break;
    default: return nullptr;
    }
    // These are set after construction, so a page can rely on its section number from on_init on,
    // but not in its constructor.
    page->section_no = plan.section_no;
    page->section_kind = plan.section_kind;
    page->element_index = plan.element_index;
    return page;
}

CO_Set::CO_Set(const std::vector<int>& kinds, const std::vector<int>& element_indices, int mate,
               ElementSheetShared& shared, const ElementPageInputs& inputs)
    : ui::Dialog(0, "任意型部材モデル作成　Step2/2"), shared_(shared)
{
    tabs_ = new QTabWidget;
    static_cast<QGridLayout*>(layout())->addWidget(tabs_, 0, 0, 1, -1);
    next_row();
    ok_cancel();
    for (const ElementPagePlan& plan : plan_element_sheet(kinds, element_indices, mate, shared_)) {
        // A page class not built here leaves its section unapplied: the
        // sheet then ends incomplete and nothing is registered.
        std::unique_ptr<ElementPage> page = make_element_page(plan, shared_, mate, inputs);
        if (!page) continue;
        tabs_->addTab(page.get(), ui::to_q(page->caption()));
        // pages_, classes_ and shown_ share the tab index, which is not the section number: if
        // section 2 of three gets no page, section 3 is tab 1.
        pages_.push_back(std::move(page));
        classes_.push_back(plan.page_class);
    }
    shown_.assign(pages_.size(), 0);
    // Connected only after the tabs are added, because adding the first one already emits
    // currentChanged and would activate a page before the sheet is initialised.
    QObject::connect(tabs_, &QTabWidget::currentChanged, tabs_, [this](int tab) {
        if (!switching_ && tab >= 0) select_page(tab);
    });
}

CO_Set::~CO_Set()
{
    // The pages go before the tab control, which would delete them as its
    // children; the tabs they leave must not switch pages any more.
    QObject::disconnect(tabs_, nullptr, nullptr, nullptr);
    switching_ = true;
    pages_.clear();
}

void CO_Set::activate(int tab)
{
    // setCurrentIndex emits currentChanged before it returns; the flag stops that from re-entering
    // select_page while current_ still names the old tab.
    switching_ = true;
    tabs_->setCurrentIndex(tab);
    switching_ = false;
    current_ = tab;
    ElementPage& p = *pages_[std::size_t(tab)];
    if (!shown_[std::size_t(tab)]) {
        shown_[std::size_t(tab)] = 1;
        p.on_init();   // shows the page's first state, as its activation does
        return;
    }
    p.on_set_active();
}

bool CO_Set::select_page(int tab)
{
    if (tab < 0 || tab >= page_count()) return false;
    if (tab == current_) return true;
    // After a click Qt has already switched tabs, so a refusal must switch back. With tab 0
    // unapplied, a click on tab 1 brings the question to page 0, and its refusal restores tab 0
    // with current_ still 0.
    if (current_ >= 0 && !pages_[std::size_t(current_)]->on_kill_active()) {
        switching_ = true;
        tabs_->setCurrentIndex(current_);
        switching_ = false;
        return false;
    }
    activate(tab);
    return true;
}

std::vector<ElementPage*> CO_Set::pages_of(int page_class) const
{
    std::vector<ElementPage*> out;
    for (std::size_t k = 0; k < pages_.size(); ++k)
        if (classes_[k] == page_class) out.push_back(pages_[k].get());
    // The sheet keeps ownership; these pointers are valid only while it exists.
    return out;
}

ElementPage* CO_Set::page_of_section(int section_no) const
{
    for (const auto& p : pages_)
        if (p->section_no == section_no) return p.get();
    return nullptr;
}

bool CO_Set::on_init()
{
    ui::Dialog::on_init();
    // With no current page, tab 0 opens without any page being asked to leave. shown_ is not
    // cleared, so on a repeated run a page shown before gets on_set_active instead of on_init.
    current_ = -1;
    if (!pages_.empty()) activate(0);
    return true;
}

void CO_Set::on_ok()
{
    // This must come before the completeness checks, since it marks the current page's section as
    // applied; pages shown earlier were asked when they were left.
    if (current_ >= 0 && !pages_[std::size_t(current_)]->on_kill_active()) return;
    int shown = 0;
    for (std::size_t k = 0; k < pages_.size(); ++k)
        if (shown_[k]) {
            pages_[k]->on_sheet_ok();
            ++shown;
        }
    // With no page shown, the check still decides (and says so once).
    if (shown == 0 && !check_sheet_complete(shared_)) say(kSheetIncompleteMessage);
    end(ui::IDOK);
}

}  // namespace mw::members_ui
